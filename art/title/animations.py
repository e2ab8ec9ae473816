"""The title girl's five animations. Each ends as it begins, and the game eases from one into the next.

Together they last 9.5 s: her routine plays each twice, and starts again every 19 s.
"""

from title import rig

EASE = [0.37, 0, 0.63, 1]
SLOWING = [0.2, 0.6, 0.5, 1]
QUICKENING = [0.5, 0, 0.8, 0.4]

# An arm's pose: the directions of upper arm, forearm and hand. 0 is down, -90 outwards and 90 inwards. Her left hand
# is always raised by way of her chest, which keeps it clear of the play button on that side.
ON_HIP = (*rig.reach((452, 408)), 58)
# Her other hand rests by her skirt, high enough to stay in the frame, which shows her from the waist up.
AT_EASE, AT_EASE_SWUNG = (*rig.reach((470, 392)), 14), (*rig.reach((474, 386)), 2)


class Animation:
    """Collects keys. A key is (time, value) or (time, value, curve); moves are offsets from the setup pose."""

    def __init__(self, duration):
        self.duration = duration
        self.timelines = {}

    def key(self, kind, target, *keys):
        self.timelines[kind, target] = [(*key, EASE)[:3] for key in keys]

    def hold(self, kind, target, value):
        self.key(kind, target, (0, value))

    def swing(self, kind, target, one, other, times=1, lag=0.0):
        """To and fro. What hangs loose lags behind by a share of the swing, and so starts in mid-swing."""
        half = self.duration / times / 2
        first = lag * 2 * half % half
        values = (one, other) if lag < 0.5 else (other, one)
        turns = [(first + n * half, values[n % 2]) for n in range(2 * times)]
        if not first:
            self.key(kind, target, *turns, (self.duration, values[0]))
            return
        share = first / half
        share = share * share * (3 - 2 * share)
        midway = values[0] + (values[1] - values[0]) * share
        self.key(kind, target, (0, midway, [0.33, 0.45, 0.67, 1]), *turns[:-1],
                 (*turns[-1], [0.33, 0, 0.67, 0.55]), (self.duration, midway))

    def arm(self, side, *poses):
        """Keys a whole arm from keys whose values are poses."""
        turns = [(upper * 0.85, upper, fore - upper, hand - fore) for _, (upper, fore, hand), *_ in poses]
        for bone, angles in zip(("sleeve", "arm", "forearm", "hand"), zip(*turns)):
            self.key("rotate", f"{side}-{bone}", *((t, angle, *curve) for (t, _, *curve), angle in zip(poses, angles)))

    def sway(self, amount=1.0, tilt=0.0, times=1):
        """She breathes and rocks, her head on one side by `tilt`, and her hair, earrings and skirt follow."""
        self.swing("scale", "chest", (1, 1), (1.012, 1.016), times)
        self.swing("rotate", "feet", -0.35 * amount, 0.35 * amount, times)
        self.swing("rotate", "chest", 1.1 * amount, -1.1 * amount, times)
        self.swing("rotate", "head", tilt + 2 * amount, tilt - 2 * amount, times, lag=0.1)
        for side, lag in zip(rig.SIDES, (0.28, 0.34)):
            self.swing("rotate", f"{side}-hair", -0.7 * tilt - 2.6 * amount, -0.7 * tilt + 2.6 * amount, times, lag - 0.1)
            self.swing("rotate", f"{side}-earring", -tilt - 9 * amount, -tilt + 9 * amount, times, lag)
        self.swing("rotate", "top-flounce", 1.3 * amount, -1.3 * amount, times, 0.1)

    def blink(self, t):
        self.key("attachment", "eyes", (t, "eyes-down"), (t + 0.05, "eyes-closed"), (t + 0.17, "eyes-down"),
                 (t + 0.23, "eyes"))

    def pop(self, name, start, moved=(0, 0), rise=0, size=1.0, seconds=0.55):
        """A heart or a twinkle swells, drifts up and fades."""
        x, y = moved
        end = start + seconds
        self.key("translate", name, (0, (x, y), "step"), (start, (x, y), SLOWING), (end, (x, y - rise)))
        self.key("scale", name, (0, (0, 0), "step"), (start, (0, 0), SLOWING), (start + seconds / 2, (size, size)),
                 (end, (size * 0.7, size * 0.7)))
        self.key("rotate", name, (start, -15), (end, 15))
        self.key("color", name, (start, 1), (start + seconds * 0.6, 1), (end, 0))

    def twinkle(self, n, start, place, **how):
        self.pop(f"twinkle-{n}", start, (place[0] - rig.TWINKLE_HOME[0], place[1] - rig.TWINKLE_HOME[1]), **how)


def standing(duration):
    a = Animation(duration)
    a.sway(1.2)
    a.arm("left", (0, ON_HIP))
    a.arm("right", (0, AT_EASE), (duration / 2, AT_EASE_SWUNG), (duration, AT_EASE))
    return a


def idle():
    return standing(1.8)


def idle_with_blink():
    a = standing(1.8)
    a.blink(0.75)
    a.key("translate", "brows", (0.7, (0, 0)), (0.85, (0, 2)), (1.2, (0, -2)), (1.7, (0, 0)))
    return a


def brush():
    """She raises her hand by way of her side, takes up a brush and gives her hair two long strokes.

    The brush shows only in her hand, and her arm turns outwards as it rises and falls, so that it never
    crosses her face or her bodice: her arm's angles run the other way round from the other animations'.
    """
    a = Animation(2.1)
    a.sway(0.6, tilt=2.5, times=2)
    a.arm("left", (0, ON_HIP))
    top, bottom, lifted = (-100, -165, -174), (-24, -148, -174), (-68, -146, -152)
    a.arm("right", (0, AT_EASE), (0.45, top), (0.95, bottom, QUICKENING), (1.12, lifted, SLOWING), (1.3, top),
          (1.75, bottom), (2.1, AT_EASE))
    # It grows out of her grip once her hand is up by her hair, and is gone before her hand is down.
    a.key("scale", "hairbrush", (0, (0, 0)), (0.24, (0, 0), SLOWING), (0.4, (1, 1)), (1.8, (1, 1), QUICKENING),
          (1.96, (0, 0)), (2.1, (0, 0)))
    a.key("color", "hairbrush", (0, 0, "step"), (0.24, 1, "step"), (1.96, 0))
    a.key("attachment", "right-hand", (0, "open-hand"), (0.24, "holding-hand"), (1.96, "open-hand"))
    a.key("scale", "right-hair", *((t, (1, s)) for t, s in ((0, 1), (0.45, 1), (0.95, 1.05), (1.3, 1), (1.75, 1.05),
                                                            (2.1, 1))))
    a.key("attachment", "eyes", (0, "eyes-aside"), (1.3, "eyes-closed"), (1.8, "eyes-aside"))
    a.hold("attachment", "mouth", "closed-smile")
    for n, (start, place) in enumerate(((0.55, (470, 30)), (0.8, (500, 130)), (1.4, (490, 220)), (1.55, (450, 10)))):
        a.twinkle(n, start, place)
    return a


def happy():
    """She laughs, throws up her hands and hops twice."""
    a = Animation(1.6)
    a.sway()
    hops = (0.3, 0.9)  # When she leaves the floor.

    def each_hop(kind, target, rest, crouched, aloft, lag=0.0):
        keys = [(0, rest)]
        for t in hops:
            keys += [(t + lag, crouched, SLOWING), (t + lag + 0.24, aloft, QUICKENING)]
        a.key(kind, target, *keys, (hops[-1] + lag + 0.5, crouched), (a.duration, rest))

    each_hop("translate", "feet", (0, 0), (0, 0), (0, -26))
    each_hop("translate", "hips", (0, 0), (0, 12), (0, -2))
    each_hop("scale", "top-flounce", (1, 1), (0.98, 1.01), (1.03, 0.96), lag=0.08)
    each_hop("rotate", "left-hair", 0, -1, 5, lag=0.1)
    each_hop("rotate", "right-hair", 0, 1, -5, lag=0.1)
    low, high = (-36, 170, 178), (-52, 182, 192)
    for side in rig.SIDES:
        a.arm(side, (0, low), (0.3, low), (0.58, high), (0.88, low), (1.18, high), (1.48, low))
        a.hold("attachment", f"{side}-hand", "raised-hand")
    a.key("attachment", "eyes", (0.3, "eyes-laughing"), (1.4, "eyes"))
    a.hold("attachment", "mouth", "laugh")
    a.hold("translate", "brows", (0, -4))
    for n, (start, size) in enumerate(((0.35, 1), (0.5, 1.3), (0.8, 0.8), (0.9, 1))):
        a.pop(f"heart-{n}", start, rise=70, size=size, seconds=0.68)
    return a


def nail_polish():
    """She holds out her left hand and paints its nails one by one, and they twinkle."""
    a = Animation(2.2)
    a.sway(0.4, tilt=-5)
    wrist, direction, size = (472, 378), 112, 1.2
    a.arm("left", (0, (*rig.reach(wrist), direction)))
    a.hold("scale", "left-hand", (size, size))
    nails = [rig.mirrored(rig.along(wrist, (x * size, y * size), direction)) for x, y in rig.NAILS]

    def brush_at(tip, lift=0):
        hand = 128
        grip = rig.along((tip[0] + lift, tip[1] - lift), (0, -rig.POLISH_BRUSH_LENGTH), hand + rig.POLISH_BRUSH_ANGLE)
        return (*rig.reach(rig.along(grip, (-rig.GRIP[0], -rig.GRIP[1]), hand)), hand + lift)

    poses = [(0, brush_at(nails[0], 10))]
    for n, nail in enumerate(nails):
        t = 0.45 + 0.28 * n
        poses += [(t, brush_at(nail)), (t + 0.14, brush_at(nail, 7))]
        a.key("color", f"nail-{n}", (t - 0.03, 0), (t + 0.06, 1), (2.05, 1), (2.2, 0))
    a.arm("right", *poses, (a.duration, poses[0][1]))
    a.hold("attachment", "right-hand", "holding-hand")
    a.hold("color", "polish-brush", 1)
    a.hold("color", "polish-bottle", 1)
    a.swing("translate", "polish-bottle", (0, 6), (0, -6))
    a.swing("rotate", "polish-bottle", -8, 8, lag=0.25)
    a.key("attachment", "eyes", (0, "eyes-down"), (1.7, "eyes"), (2.15, "eyes-down"))
    a.key("attachment", "mouth", (0, "closed-smile"), (1.7, "smile"), (2.15, "closed-smile"))
    for n, (x, y) in enumerate(nails[:4]):
        a.twinkle(n, 0.6 + 0.34 * n, (x + 4, y - 14), rise=14, size=0.7)
    return a


ANIMATIONS = {"Idle": idle(), "Idle_EB": idle_with_blink(), "Brush": brush(), "Happy": happy(),
              "nailpolish": nail_polish()}
