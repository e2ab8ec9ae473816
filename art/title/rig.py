"""The title girl's bones and slots, in the coordinates of pieces.svg: y runs down, angles run clockwise.

Left and right are the picture's. The left arm is the right one in a mirror, so the same numbers pose either.
"""

import cmath
import math
from typing import NamedTuple

CENTRE = 384
FLOOR = 862
SHOULDER = (445, 284)
UPPER_ARM, FOREARM = 94, 86
# From the wrist, the fingers pointing down: the nails from thumb to little finger, and where she grips a tool.
NAILS = [(-21.8, 37.5), (-10.7, 60.5), (0, 64.8), (9.5, 61.5), (20.4, 51)]
GRIP = (-6, 44)
POLISH_BRUSH_ANGLE, POLISH_BRUSH_LENGTH = -55, 72
SIDES = ("left", "right")
HEARTS = [(270, 130), (540, 96), (268, 66), (554, 170)]
TWINKLES, TWINKLE_HOME = range(4), (480, 300)


class Bone(NamedTuple):
    name: str
    parent: str
    at: tuple = (0, 0)
    in_place: bool = True  # Whether `at` and its pieces are in the figure's coordinates, or about their joints.
    rotation: float = 0
    scale: tuple = (1, 1)


class Slot(NamedTuple):
    name: str
    bone: str
    pieces: tuple = ()  # The first shows in the setup pose. By default, the piece of the slot's name.
    opacity: float = 1


def arm_bones(side):
    x, y = SHOULDER
    sign = -1 if side == "left" else 1
    return [
        Bone(f"{side}-shoulder", "chest", (CENTRE + sign * (x - CENTRE), y), scale=(sign, 1)),
        Bone(f"{side}-sleeve", f"{side}-shoulder", in_place=False),
        Bone(f"{side}-arm", f"{side}-shoulder", in_place=False),
        Bone(f"{side}-forearm", f"{side}-arm", (0, UPPER_ARM), False),
        Bone(f"{side}-hand", f"{side}-forearm", (0, FOREARM), False),
    ]


BONES = [
    Bone("feet", "root", (CENTRE, FLOOR)),
    Bone("hips", "feet", (CENTRE, 410)),
    Bone("top-flounce", "hips", (CENTRE, 410)),
    Bone("chest", "hips", (CENTRE, 410)),
    Bone("head", "chest", (CENTRE, 222)),
    Bone("brows", "head", (CENTRE, 90)),
    Bone("left-hair", "head", (306, 70)),
    Bone("right-hair", "head", (462, 70)),
    Bone("left-ear", "head", (299, 165)),
    Bone("right-ear", "head", (469, 165)),
    *(Bone(f"{side}-earring", f"{side}-ear", in_place=False) for side in SIDES),
    *arm_bones("left"),
    *arm_bones("right"),
    Bone("hairbrush", "right-hand", GRIP, False, rotation=-58),
    Bone("polish-brush", "right-hand", GRIP, False, rotation=POLISH_BRUSH_ANGLE),
    *(Bone(f"nail-{n}", "left-hand", at, False) for n, at in enumerate(NAILS)),
    Bone("polish-bottle", "root", (540, 292), False),
    *(Bone(f"heart-{n}", "root", at, False) for n, at in enumerate(HEARTS)),
    *(Bone(f"twinkle-{n}", "root", TWINKLE_HOME, False) for n in TWINKLES),
]

HANDS = ("open-hand", "raised-hand", "holding-hand")

# Back to front.
SLOTS = [
    Slot("back-hair", "head"),
    Slot("left-hair", "left-hair"),
    Slot("right-hair", "right-hair"),
    Slot("top-flounce", "top-flounce"),
    *(Slot(f"{side}-arm", f"{side}-arm", ("upper-arm",)) for side in SIDES),
    Slot("torso", "chest"),
    *(Slot(f"{side}-sleeve", f"{side}-sleeve", ("sleeve",)) for side in SIDES),
    Slot("head", "head"),
    Slot("eyes", "head", ("eyes", "eyes-aside", "eyes-down", "eyes-closed", "eyes-laughing")),
    Slot("brows", "brows"),
    Slot("mouth", "head", ("smile", "closed-smile", "laugh")),
    *(Slot(f"{side}-earring", f"{side}-earring", ("earring",)) for side in SIDES),
    Slot("left-hand", "left-hand", HANDS),
    *(Slot(f"nail-{n}", f"nail-{n}", ("nail",), 0) for n in range(len(NAILS))),
    Slot("left-forearm", "left-forearm", ("forearm",)),
    Slot("hairbrush", "hairbrush", opacity=0),
    Slot("polish-brush", "polish-brush", opacity=0),
    Slot("right-hand", "right-hand", HANDS),
    Slot("right-forearm", "right-forearm", ("forearm",)),
    Slot("polish-bottle", "polish-bottle", opacity=0),
    *(Slot(f"heart-{n}", f"heart-{n}", ("heart",), 0) for n in range(len(HEARTS))),
    *(Slot(f"twinkle-{n}", f"twinkle-{n}", ("twinkle",), 0) for n in TWINKLES),
]


def along(start, offset, angle):
    """The point at that offset from `start`, the offset turned by `angle`."""
    point = complex(*start) + complex(*offset) * cmath.rect(1, math.radians(angle))
    return point.real, point.imag


def mirrored(point):
    return 2 * CENTRE - point[0], point[1]


def reach(wrist):
    """The directions of upper arm and forearm (0 is down) that put the right wrist there, with the elbow out."""
    span = complex(*wrist) - complex(*SHOULDER)
    direction = math.degrees(cmath.phase(span / 1j))

    def corner(adjacent, opposite):
        return math.degrees(math.acos((adjacent**2 + abs(span)**2 - opposite**2) / (2 * adjacent * abs(span))))

    return direction - corner(UPPER_ARM, FOREARM), direction + corner(FOREARM, UPPER_ARM)
