"""Writes HairSalonConfig.plist: where the salon girl's face parts and the roots of her hair go.

The game fixes each strand's first angle and length; the haircut comes from where the roots are. The game also hangs
wet hair straight down and lets the comb lay it along any stroke, so every root is chosen for both: a lock that would
reach her eyes or brows hanging straight down grows from the side of her head, beyond the outer corners of her eyes,
and the rest make a fringe that ends above her brows, dry or wet. No root lies on her face, so that nothing the
cutting tools leave behind can land on her cheek or her forehead. All points are in game coordinates."""

import math
import plistlib
import re
from dataclasses import dataclass

import numpy as np

from baker import ART, RESOURCES, ROOT, geometry
from baker.source import load

# How far a strand of length 1 reaches from its root.
REACH = 343

FACE_PARTS = {
    "Character_EyeWhitePart1": "HV_Whitepart",
    "Character_EyeLance1": "HV_Eyeball_L",
    "Character_EyeLance2": "HV_Eyeball_R",
    "Character_Body": "HV_Body",
    "Character_EyeBrow1": "HV_Normal_Eye_Brow",
    "Character_Lips": "HV_lips_Normal",
    "Character_EyeLash1": "HV_EyeLash",
    "Character_EyeAnimation1": "HV_Character_openEye",
}

# The top of her brows is at 695. Dry, the fringe ends above them on one soft arc, lowest at her parting, between
# her brows, and rising towards her temples, more steeply on her left, the narrower side; hung straight down, no lower
# than this.
FRINGE_LOWEST, FRINGE_RISE, FRINGE_HALVES = (418, 701), 22, (210, 150)
WET_ENDS = 702
# Its locks end together in soft points along the arc, this far apart, from this one on, each this much lower than
# the hollows between them, so that the fringe reads as a few broad locks rather than a palisade of teeth. Deeper
# hollows opened gaps in the fringe's edge between them.
POINTS_APART, FRINGE_POINTS_FROM, POINT_DEPTH = 24, 418, 3
# Locks that need roots within this much of the same height take their places among them in the order of their
# numbers, each to the right of the one before it. Of two locks at one depth the later is drawn over the earlier, and
# then covers its neighbour's right side, which lies in shade, so that what shows of each is its lit left side; but the
# game gives each front lock a depth by how far its root lies from where the dryer rests, so locks at other depths keep
# the order those give them. In no order at all, the fringe showed the shaded sides of half its locks in dark streaks.
SAME_HEIGHT = 8
# Right beside the parting grow the locks that lean out furthest, so that the hair plainly parts there: this many on
# her right and on her left, the smaller side, which has too little room at the top of the dome to spare more.
SWEEPING = (3, 1)

# The razor takes a lock off once it is cut to a fifth of its length, and it measures from the root to the finger
# on the screen, where her head is squeezed: a root much higher than this would need a finger far above her head.
HIGHEST_ROOT = 884
# So a lock longer than this cannot hang straight down from her crown without reaching her brows.
LONGEST_FRINGE = (HIGHEST_ROOT - WET_ENDS) / REACH

# The roots lie on a dome, which makes the outline of her hair, and never below her hairline. Her cropped hair under
# the locks (girl.svg) reaches a little past every root, to 896 at the top, so that whatever a tool leaves of a lock
# lies on her hair and not over the sky.
DOME_CENTRE, DOME_RADII = np.array([384, 664]), np.array([178, HIGHEST_ROOT - 664])
HAIRLINE = [(236, 564), (248, 626), (256, 676), (274, 711), (308, 735), (360, 746), (400, 747), (421, 741),
            (442, 747), (483, 733), (510, 703), (521, 659), (526, 614), (534, 564)]
ABOVE_HAIRLINE = 16
# Over the top of her head, the roots lie no lower than this: a razor scrubbed over the top of her head meets every
# lock that grows there, so that no whole lock's crown stands up among those it has cut short.
TOP, TOP_ROOTS = (300, 480), 830
# Her parting, a little to her left: the locks that lean to her right grow on her right of it, the others on her left.
PARTING, PARTING_GAP = 421, 10
# Where the parting meets her forehead a few locks that hang straight cover it, so that her fringe keeps no notch;
# they end about as far apart as the fringe's other locks, so that no gap opens among their tips either side of it.
PARTING_LOCKS = (-15, -3, 9, 21)
# A soft curl shorter than this squeezes its waves into a folded knot wherever it shows: alone at her temple it did,
# at rest and worse once combed down, and among the straight locks at the end of her fringe it stood out as a flame.
# So it grows from the very root of a straight lock that leans its way, is drawn over it and is at least this much
# longer: the two turn together under the dryer and the comb, and the curl stays hidden under it.
SHORTEST_CURL = 0.5
COVERED_BY = 0.05
# A soft curl shorter still has a box so small that the colour's strokes passed over it there, under its lock: it kept
# its old colour, to show once the dryer or the comb moved the lock off it. So it keeps its own place at the end of
# the fringe, between these, raised this far above the dome, where the crown still covers it and a stroke across the
# top of her temple meets it. It still counts among the curls that choose a lock, so that the others keep theirs.
SHORT_CURL = 0.25
SHORT_CURLS_AT = (510, 514)
CURL_RAISED = 10
# The fringe's roots run from temple to temple.
CROWN_SPAN = (248, 526)
# At each temple a few short locks grow beside the fringe, down to about where her brows end, so that no bare patch
# of her head shows between the fringe and the long locks: three on her right, one on her left, the narrower side,
# whose fringe has few locks to spare. They lean out as her side hair does, so that they fall with it: hanging
# straight, their tips made a second row under the fringe's, and the fringe's ends bunched over them.
TEMPLES = ((230, 244), (524, 524))  # From outermost to innermost.
TEMPLE_LOCKS = (3, 1)
TEMPLE_LEANS = ((-26, -18), (18, 26))  # The leans, in degrees, of the locks that may grow there.
# Each reaches down at least this far, so that a child's stroke across her temple meets it.
TEMPLE_ENDS = 672

# The long locks grow from the sides of her head, from her temples down to the tops of her ears: far enough out that,
# hung straight down, or combed a few degrees off, a lock misses the outer corners of her eyes (at 238 and 529), and
# no further out, so that those that hang straight cover her temple beside her eye, under the temple locks that lean
# out over them.
SIDE_X = (215, 553)
SIDE_SPAN = (646, 754)
# Down each side the roots follow the outline of her head, this far inside it and no further in than those columns,
# in bands from her temple down, each band this much further out than the column: the locks of a band lie together as
# one broad lock, and the bands step in and out, so that her side hair does not hang from one straight edge as a
# single plank, combed or trimmed straight down, nor show a shelf where its soft curls' waves pass the straight locks.
# A lock to each step would make grain of her side hair; further in, a lock hung straight down reaches the outer
# corner of her eye, and further out the roots leave her cropped hair and her ears show.
ALONG_HER_HEAD = 7
SIDE_BANDS = (6, 0, 11, 3, 9, 1)

# The back locks, drawn behind her head, grow round the dome and on down behind her ears, where her head hides
# their roots; from the top they give her hair its rounded outline. Any lower, what the clippers leave of the last
# ones peeps out between her ear and her jaw.
BACK_ARC = (4, 122)
# Their roots lie a little inside the dome, so that the front locks make its edge; down the sides of her head, between
# these angles round the dome, they move this much further in, so that what the tools leave of them starts well under
# her cropped hair and her head: their root ends stood out past her crop's outline there, beside her temples.
BACK_INSET = np.array([4, 12])
BACK_SIDE_FROM, BACK_SIDE_INSET = (60, 100), 10


@dataclass(eq=False)
class Strand:
    index: int
    lean: float  # Degrees from hanging straight down; negative is to the left.
    length: float
    style: str

    @property
    def crumples(self):
        """A soft curl this short squeezes its waves into a folded knot wherever it shows."""
        return self.style == "SoftCurl" and self.length < SHORTEST_CURL

    @property
    def span(self):
        angle = math.radians(self.lean)
        return np.array([math.sin(angle), -math.cos(angle)]) * self.length * REACH

    @property
    def height_needed(self):
        """How high its root must be for its end to stay above her brows, wet, and dry where her fringe ends lowest."""
        return max(FRINGE_LOWEST[1] - self.span[1], WET_ENDS + self.length * REACH)

    def root_ending_at(self, tip):
        """Where its root goes for it to end at the tip, or as near above it as it may end wet."""
        tip = np.array([tip[0], max(tip[1], WET_ENDS + self.length * REACH + self.span[1])])
        return tip - self.span


def default_hair(table):
    source = (ROOT / "Classes" / "hair_salon" / "DefaultHairstyle.cpp").read_text()
    rows = re.findall(r"\{(-?[\d.]+)f, ([\d.]+)f, (\w+)\}", source.split(table)[1].split(";")[0])
    return [Strand(i, math.copysign(180, float(turn)) - float(turn), float(length), style)
            for i, (turn, length, style) in enumerate(rows)]


def fringe_end(x):
    """How low her fringe ends across her forehead."""
    share = (x - FRINGE_LOWEST[0]) / FRINGE_HALVES[int(x > FRINGE_LOWEST[0])]
    return FRINGE_LOWEST[1] + FRINGE_RISE * share * share


def dome(x):
    share = np.clip((x - DOME_CENTRE[0]) / DOME_RADII[0], -1, 1)
    return DOME_CENTRE[1] + DOME_RADII[1] * math.sqrt(1 - share ** 2)


def lowest_root(x):
    xs, ys = zip(*HAIRLINE)
    lowest = float(np.interp(x, xs, ys)) + ABOVE_HAIRLINE
    return max(lowest, TOP_ROOTS) if TOP[0] < x < TOP[1] else lowest


def temple_roots(strands):
    """For each place, outermost first, the shortest of those that lean its side's way and reach down to about where
    her brows end from there."""
    placed = {}
    for (outer, inner), (least, most), locks in zip(TEMPLES, TEMPLE_LEANS, TEMPLE_LOCKS):
        group = sorted((s for s in strands if least <= s.lean <= most and s.style == "Untouched"),
                       key=lambda s: (s.length, s.index))
        for i in range(locks):
            x = outer + (inner - outer) * i / max(locks - 1, 1)
            for strand in group:
                root = np.array([x, min(dome(x), WET_ENDS + strand.length * REACH)])
                if (root + strand.span)[1] <= TEMPLE_ENDS:
                    placed[strand.index] = root
                    group.remove(strand)
                    break
    return placed


def parting_roots(strands, taken):
    """The shortest of those that hang straight or lean a little to her right that reach the arc from a root under
    the dome there."""
    upright = sorted((s for s in strands if -6 < s.lean < 0 and s.index not in taken),
                     key=lambda s: (s.length, s.index))
    placed = {}
    for dx in PARTING_LOCKS:
        x = PARTING + dx
        for strand in upright:
            root = strand.root_ending_at((x + strand.span[0], fringe_end(x)))
            if lowest_root(x) <= root[1] <= dome(x):
                placed[strand.index] = root
                upright.remove(strand)
                break
    return placed


def sweeping_locks(strands, count):
    return sorted(strands, key=lambda s: (-abs(s.lean), -s.length, s.index))[:count]


def point_end(x):
    """How low a lock ending here ends: on the arc at the middle of a point, higher between two."""
    share = abs((x - FRINGE_POINTS_FROM) / POINTS_APART - round((x - FRINGE_POINTS_FROM) / POINTS_APART)) * 2
    return fringe_end(x) + POINT_DEPTH * share


def crown_roots(strands):
    """On each side of the parting the locks that need the highest roots grow nearest it, where the dome is highest,
    so that the shortest end up at her temples, every root lies close under the dome and the roots lie evenly along
    it; each as high as it needs to end on the arc, in its point. Among those that need about the same height, each
    grows to the right of those numbered before it."""
    placed = {}
    sides = ((-1, (PARTING - PARTING_GAP, CROWN_SPAN[0])), (1, (PARTING + PARTING_GAP, CROWN_SPAN[1])))
    for (side, (near, far)), count in zip(sides, SWEEPING):
        group = sorted((s for s in strands if (s.lean < 0) == (side < 0)), key=lambda s: (-s.height_needed, s.index))
        sweeping = sweeping_locks(group, count)
        group = sweeping + sorted((s for s in group if s not in sweeping),
                                  key=lambda s: (-round(s.height_needed / SAME_HEIGHT), -side * s.index))
        step = (far - near) / len(group)
        x, last = near + step / 2, far - step / 2
        for i, strand in enumerate(group):
            # Evenly between the last root and the last place: where the last was drawn back nearer the parting, the
            # rest close up on it, so that no gap opens among the fringe's ends beside the parting.
            if i:
                x += (last - x) / (len(group) - i)
            # No further out than where the dome is high enough for it to end on the arc: ending lower, it would
            # reach her brows.
            while abs(x - near) > 1 and root_height(strand, x) > dome(x):
                x -= side
            y = root_height(strand, x)
            placed[strand.index] = np.array([x, max(min(y, dome(x)), lowest_root(x))])
    return placed


def root_height(strand, x):
    """How high its root at x must be for it to end on the arc, in its point."""
    tip = x + strand.span[0]
    return strand.root_ending_at((tip, point_end(tip)))[1]


def side_roots(strands):
    """The longest grow highest, at her temples, so that they hang outermost."""
    placed = {}
    for column, left, inwards in zip(SIDE_X, (True, False), (1, -1)):
        group = sorted((s for s in strands if (s.lean < 0) == left), key=lambda s: (-s.length, s.index))
        for i, strand in enumerate(group):
            y = SIDE_SPAN[1] + (SIDE_SPAN[0] - SIDE_SPAN[1]) * (i + 0.5) / len(group)
            on_her_head = DOME_CENTRE[0] - inwards * (dome_half_width(y) - ALONG_HER_HEAD)
            x = inwards * min(inwards * on_her_head, inwards * column)
            placed[strand.index] = np.array([x - inwards * SIDE_BANDS[i * len(SIDE_BANDS) // len(group)], y])
    return placed


def dome_half_width(y):
    """How far either side of her middle the dome reaches at that height."""
    share = np.clip((y - DOME_CENTRE[1]) / DOME_RADII[1], -1, 1)
    return DOME_RADII[0] * math.sqrt(1 - share ** 2)


def curl_roots(curls, fringe, side_locks, placed):
    """Each curl takes the root of one of the straight locks drawn after it that lean within a few degrees of it, the
    longest of those that cover fewest so far: one of the fringe's, or if none of those is long enough, one at the
    side of her head; a curl that is not among the shortest, one at the side of her head first, where more hair lies
    over it than at the end of her fringe. The last drawn have the fewest to choose from and choose first. The locks
    that sweep out from the parting cover none: there a curl shows past them once combed."""
    placed = dict(placed)
    sweeping = [s for side, count in zip((-1, 1), SWEEPING)
                for s in sweeping_locks([s for s in fringe if (s.lean < 0) == (side < 0)], count)]
    covering = {}
    for curl in sorted(curls, key=lambda s: -s.index):
        def covers(lock):
            return (lock.style == "Untouched" and lock.index > curl.index and abs(lock.lean - curl.lean) < 6
                    and lock.length >= curl.length + COVERED_BY and lock not in sweeping)
        over = [s for s in fringe if covers(s)], [s for s in side_locks if covers(s)]
        over = (over[0] or over[1]) if curl.length < SHORT_CURL else (over[1] or over[0])
        cover = min(over, key=lambda s: (covering.get(s.index, 0), -s.length, s.index))
        covering[cover.index] = covering.get(cover.index, 0) + 1
        placed[curl.index] = placed[cover.index]
    return placed


def short_curl_roots(curls):
    """Each has its own place at the end of the fringe, raised above the dome under the edge of her crown."""
    xs = np.linspace(*SHORT_CURLS_AT, len(curls))
    return {curl.index: np.array([x, dome(x) + CURL_RAISED])
            for curl, x in zip(sorted(curls, key=lambda s: s.index), xs)}


def front_roots(strands):
    fringe = [s for s in strands if s.length <= LONGEST_FRINGE]
    placed = temple_roots(fringe)
    placed.update(parting_roots(fringe, placed))
    placed.update(crown_roots([s for s in fringe if s.index not in placed and not s.crumples]))
    side = [s for s in strands if s.length > LONGEST_FRINGE]
    placed.update(side_roots(side))
    curls = [s for s in strands if s.crumples]
    placed = curl_roots(curls, fringe, side, placed)
    placed.update(short_curl_roots([s for s in curls if s.length < SHORT_CURL]))
    return [placed[s.index] for s in strands]


def back_roots(strands):
    """Left-leaning locks round the left of the dome, the others round the right: the short ones at the top, where
    her head hides all but their ends, the long ones lower, behind her shoulders."""
    placed = {}
    for side in (-1, 1):
        group = sorted((s for s in strands if (s.lean < 0) == (side < 0)), key=lambda s: (s.length, s.index))
        for i, strand in enumerate(group):
            degrees = BACK_ARC[0] + (BACK_ARC[1] - BACK_ARC[0]) * (i + 0.5) / len(group)
            angle = math.radians(degrees)
            on_dome = np.array([side * math.sin(angle), math.cos(angle)])
            down_the_side = np.clip((degrees - BACK_SIDE_FROM[0]) / (BACK_SIDE_FROM[1] - BACK_SIDE_FROM[0]), 0, 1)
            inset = BACK_INSET + np.array([BACK_SIDE_INSET * down_the_side, 0])
            placed[strand.index] = DOME_CENTRE + (DOME_RADII - inset) * on_dome
    return [placed[s.index] for s in strands]


def hair_entry(points):
    return {key: {str(i): f"{point[axis]:.2f}" for i, point in enumerate(points)}
            for axis, key in enumerate(("PosX", "PosY"))}


def face_entries():
    """Each face part goes where its picture is centred."""
    girl = load(ART / "salon" / "girl.svg")
    values = {name: value for let in girl.findall("let") for name, value in let.items()}
    centres = {picture.get("name"): picture.get("centre") for picture in girl.iter("picture")}
    points = {key: geometry.numbers(values.get(centres[name][1:], centres[name])) for key, name in FACE_PARTS.items()}
    return {key: {"PosX": f"{x:.2f}", "PosY": f"{y:.2f}"} for key, (x, y) in points.items()}


def main():
    layout = face_entries()
    layout["FrontHair"] = hair_entry(front_roots(default_hair("kDefaultFrontHair")))
    layout["BackHair"] = hair_entry(back_roots(default_hair("kDefaultBackHair")))
    (RESOURCES / "HairSalonConfig.plist").write_bytes(plistlib.dumps(layout, sort_keys=False))


if __name__ == "__main__":
    main()
