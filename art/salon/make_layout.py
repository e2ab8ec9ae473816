"""Writes HairSalonConfig.plist: where the salon girl's face parts and the roots of her hair go.

The game fixes each strand's first angle and length; the haircut comes from where the roots are. Every root lies
along her hairline, over her crown or behind her ears, never on her face, so that nothing a cutting tool leaves
behind can land on her cheek or her forehead. All points are in game coordinates."""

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

# The fringe: front strands combed forward from the crown. Within a run they lean from left to right.
FRINGE_RUNS = [(7, 19), (30, 44), (54, 66), (74, 86), (93, 104), (109, 119), (124, 138)]
# The longest run would reach down to her brows from any root low enough to shave, so it falls between them.
BETWEEN_BROWS = (124, (338, 428))
# Where the fringe's tips fall: just above her brows in the middle, a little lower at the temples.
FRINGE_SPAN = (240, 530)
FRINGE_ENDS = 709
BROWS_REACH = 120
TEMPLE_DROP = 36
# Her parting, a little to her left: the locks that sweep to that side grow from beyond it.
PARTING = 420
PAST_PARTING = 46
PARTING_FROM = 842
SWEPT = 10
# The razor takes a lock off once it is cut to a fifth of its length, and it measures from the root to the finger
# on the screen, where her head is squeezed: a root much higher than this would need a finger far above her head.
HIGHEST_ROOT = 884

# The rest grow round the outline of her hair.
OUTLINE_CENTRE, OUTLINE_RADII = np.array([384, 680]), np.array([166, 204])
# Degrees from the top of the outline: the locks that frame her face grow from her temples down to her ears,
# far enough out to hang clear of her eyes when wet; those behind her head go on down behind her ears.
FRAMING_ARC = (34, 78)
BACK_ARC = (6, 132)


@dataclass(eq=False)
class Strand:
    index: int
    lean: float  # Degrees from hanging straight down; negative is to the left.
    length: float

    @property
    def span(self):
        angle = math.radians(self.lean)
        return np.array([math.sin(angle), -math.cos(angle)]) * self.length * REACH


def default_hair(table):
    source = (ROOT / "Classes" / "hair_salon" / "DefaultHairstyle.cpp").read_text()
    rows = re.findall(r"\{(-?[\d.]+)f, ([\d.]+)f, (\w+)\}", source.split(table)[1].split(";")[0])
    return [Strand(i, math.copysign(180, float(turn)) - float(turn), float(length)) for i, (turn, length, _) in enumerate(rows)]


def fringe_end(x, strand):
    # Level over her brows, then lower beside them; a little uneven, so that the ends do not read as a row of teeth.
    beyond = np.clip((abs(x - 384) - BROWS_REACH) / (FRINGE_SPAN[1] - 384 - BROWS_REACH), 0, 1)
    return FRINGE_ENDS - TEMPLE_DROP * beyond + 5 * math.sin(strand.index * 2.4)


def crown(x):
    """The highest a root may go: a dome a little inside the outline, so that the top of her head stays round."""
    share = np.clip((x - OUTLINE_CENTRE[0]) / OUTLINE_RADII[0], -1, 1)
    outline = OUTLINE_CENTRE[1] + OUTLINE_RADII[1] * math.sqrt(1 - share ** 2) - 6
    return min(outline, HIGHEST_ROOT - 40 * share ** 2)


def fringe_roots(strands):
    placed = {}
    for run, (first, last) in enumerate(FRINGE_RUNS):
        members = strands[first:last + 1]
        # Each run is shifted a little, so that the runs' tips interleave into one soft edge.
        shift = run / len(FRINGE_RUNS) - 0.5
        hanging = [s for s in members if s.lean < SWEPT]
        swept = [s for s in members if s.lean >= SWEPT]
        # The tips spread from her right temple to a little past the parting, so that no bare wedge opens under it.
        left, right = BETWEEN_BROWS[1] if first == BETWEEN_BROWS[0] else (FRINGE_SPAN[0], PARTING + PAST_PARTING)
        for i, strand in enumerate(sorted(hanging, key=lambda s: s.lean)):
            share = (i + 0.5 + shift * 0.8) / len(hanging)
            x = left + (right - left) * share
            placed[strand.index] = root_for(strand, x)
        for i, strand in enumerate(swept):
            # The roots spread from the parting, and the tips sweep across to her left temple.
            share = (i + 0.5 + shift * 0.8) / len(swept)
            near = PARTING + 5 + strand.span[0]
            x = near + (FRINGE_SPAN[1] - near) * share
            placed[strand.index] = root_for(strand, x)
    return placed


def root_for(strand, tip_x):
    root = np.array([tip_x, fringe_end(tip_x, strand)]) - strand.span
    x, y = root[0], min(root[1], crown(root[0]))
    # Near the crown no root of a hanging lock crosses the parting, which shows there as a line of scalp.
    if strand.lean < SWEPT and y > PARTING_FROM:
        x = min(x, PARTING - 5)
    return np.array([x, y])


def on_outline(degrees, side):
    angle = math.radians(degrees)
    x, y = OUTLINE_CENTRE + OUTLINE_RADII * np.array([side * math.sin(angle), math.cos(angle)])
    return np.array([x, min(y, crown(x))])


def order(strand, longest_first):
    if not longest_first:
        return strand.length, strand.index
    # The locks that lean out furthest grow highest, so that the ones nearer upright hang clear of her eyes.
    return -round(abs(strand.lean)), -strand.length, strand.index


def outline_roots(strands, arc, longest_first):
    """Left-leaning strands round the left of the outline, the others round the right, spread evenly."""
    placed = {}
    for side in (-1, 1):
        group = sorted((s for s in strands if (s.lean < 0) == (side < 0)), key=lambda s: order(s, longest_first))
        for i, strand in enumerate(group):
            degrees = arc[0] + (arc[1] - arc[0]) * (i + 0.5) / len(group)
            placed[strand.index] = on_outline(degrees, side)
    return placed


def front_roots(strands):
    placed = fringe_roots(strands)
    placed.update(outline_roots([s for s in strands if s.index not in placed], FRAMING_ARC, longest_first=True))
    return [placed[s.index] for s in strands]


def back_roots(strands):
    # The short ones at the top, where her head hides all but their ends; the long ones lower, behind her shoulders.
    placed = outline_roots(strands, BACK_ARC, longest_first=False)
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
