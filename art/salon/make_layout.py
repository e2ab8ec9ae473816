"""Writes HairSalonConfig.plist: where the salon girl's face parts and the roots of her hair go.

The game fixes each strand's first angle and length. The haircut comes from sorting the strands into
tresses by those two, and spreading each tress along a guide line. All points are in game coordinates."""

import math
import plistlib
import re
from dataclasses import dataclass
from typing import Callable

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


@dataclass(eq=False)
class Strand:
    lean: float  # Degrees from hanging straight down; negative is to the left.
    length: float
    wavy: bool

    @property
    def span(self):
        angle = math.radians(self.lean)
        return np.array([math.sin(angle), -math.cos(angle)]) * self.length * REACH


@dataclass
class Tress:
    """Takes the strands that no earlier tress took and gathers them into locks, evenly spaced along the guide.

    Strands that share a place read as one broad lock, where a fine spread would look like corduroy."""
    takes: Callable
    guide: str
    locks: int
    order: Callable = lambda strand: strand.length
    by_tips: bool = False


def waves_last(strand):
    return strand.wavy, strand.length


def lean(strand):
    return strand.lean


# The line that the highest roots follow, so near to the scalp that stubble still touches it.
CROWN = "M228 686C232 780 294 842 384 842C474 842 536 780 540 686"

FRONT = [
    # Long waves from the temples, outside the eyes even when they hang wet.
    Tress(lambda s: s.length > .65 and s.lean < 0, "M222 580C226 660 232 720 246 766", 6, waves_last),
    Tress(lambda s: s.length > .9, "M538 610C538 680 534 720 524 760", 4),
    Tress(lambda s: s.length > .65, "M542 560L544 620", 2),
    # Wisps at the hairline, under the fringe.
    Tress(lambda s: s.length < .2, "M400 790L470 780", 4),
    # Layers that frame the face, tucked under the long waves.
    Tress(lambda s: s.length > .47 and -6 < s.lean < 0, "M232 730L224 690", 2),
    Tress(lambda s: s.length > .46 and 0 < s.lean < 6, "M528 740L536 690", 2),
    Tress(lambda s: s.length > .46 and s.lean < 0, "M318 820Q280 806 256 774", 5),
    Tress(lambda s: s.wavy, "M460 808L490 788", 2),
    Tress(lambda s: s.length > .46, "M456 818Q488 804 508 778", 3),
    # The fringe fans out from the crown.
    Tress(lambda s: s.lean < -10, "M226 680Q262 712 312 712", 4, lean, by_tips=True),
    Tress(lambda s: s.lean < 10, "M330 710Q390 700 460 714", 7, lean, by_tips=True),
    Tress(lambda s: True, "M490 720Q520 714 540 690", 3, lean, by_tips=True),
]

BACK = [
    # The lengths that fall behind her shoulders.
    Tress(lambda s: s.length > .65 and s.lean < 0, "M360 510C290 490 244 520 226 610", 8),
    Tress(lambda s: s.length > .65, "M450 490C520 470 546 500 548 660", 8),
    Tress(lambda s: s.length > .55 and abs(s.lean) < 6, "M296 490Q384 470 472 490", 7),
    Tress(lambda s: s.length < .2, "M330 780H440", 6, lean),
    Tress(lambda s: s.length > .53 and s.wavy and s.lean < 0, "M370 480L310 500", 4),
    Tress(lambda s: s.length > .53 and s.wavy, "M440 490L480 500", 2),
    # The outline of her head.
    Tress(lambda s: True, CROWN, 42, lean),
]


def default_hair(table):
    source = (ROOT / "Classes" / "hair_salon" / "DefaultHairstyle.cpp").read_text()
    rows = re.findall(r"\{(-?[\d.]+)f, ([\d.]+)f, (\w+)\}", source.split(table)[1].split(";")[0])
    return [Strand(math.copysign(180, float(turn)) - float(turn), float(length), style == "SoftCurl")
            for turn, length, style in rows]


def under_crown(point):
    crown = geometry.polylines(CROWN)[0]
    crown = crown[np.argsort(crown[:, 0])]
    return np.array([point[0], min(point[1], np.interp(point[0], *crown.T) - 2)])


def roots(strands, tresses):
    placed = {}
    for tress in tresses:
        taken = sorted((s for s in strands if s not in placed and tress.takes(s)), key=tress.order)
        points = geometry.resample(geometry.polylines(tress.guide)[0], tress.locks)
        for i, strand in enumerate(taken):
            point = points[i * tress.locks // len(taken)]
            placed[strand] = under_crown(point - strand.span) if tress.by_tips else point
    return [placed[strand] for strand in strands]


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
    layout["FrontHair"] = hair_entry(roots(default_hair("kDefaultFrontHair"), FRONT))
    layout["BackHair"] = hair_entry(roots(default_hair("kDefaultBackHair"), BACK))
    (RESOURCES / "HairSalonConfig.plist").write_bytes(plistlib.dumps(layout, sort_keys=False))


if __name__ == "__main__":
    main()
