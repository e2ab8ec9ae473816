"""Named values, colour arithmetic and gradients written in one line."""

import math
import re

import numpy as np

from lxml import etree
from PIL import ImageColor

from . import SourceError
from .geometry import numbers

DIRECTIONS = {"down": (0, 0, 0, 1), "up": (0, 1, 0, 0), "right": (0, 0, 1, 0), "left": (1, 0, 0, 0),
              "diagonal": (0, 0, 1, 1)}
SHADOW_TINT = (58, 12, 48)


def _rgb(colour):
    try:
        return ImageColor.getrgb(colour)[:3]
    except ValueError:
        raise SourceError(f"'{colour}' is not a colour") from None


def _colour_function(match):
    name, (first, *other, amount) = match[1], [part.strip() for part in match[2].split(",")]
    start, amount = _rgb(first), float(amount)
    if name == "dark":  # Weak channels fall fastest, so a shadow is richer than its colour, not greyer.
        end = [0.35 * c * (c / max(*start, 1)) ** 2 + 0.35 * tint for c, tint in zip(start, SHADOW_TINT)]
    else:
        end = _rgb(other[0]) if name == "mix" else (255, 255, 255)
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(start, end))


def substitute(text, values):
    """The text with every $name filled in and every mix(), dark() and light() worked out."""
    def look_up(match):
        name = match[1] or match[2]
        if name not in values:
            raise SourceError(f"nothing is called ${name}")
        return substitute(values[name], values)

    text = re.sub(r"\$(?:\{([\w-]+)\}|([a-zA-Z][\w-]*))", look_up, text)
    changed = True
    while changed:
        text, changed = re.subn(r"\b(mix|dark|light)\(([^()]*)\)", _colour_function, text)
    return text


# The lightness under which the shades of a one-hue item are lifted.
_KNEE = 200
# How far, in radians, the darkest shade leans from its item's hue.
_LEAN = math.radians(30)
# How much stronger a lifted shade may grow.
_MOST_STRENGTH = 3
_RED, _GREEN = np.array([2, -1, -1]) / math.sqrt(6), np.array([0, 1, -1]) / math.sqrt(2)


def _one_hue(colour, hue, boost, floor):
    rgb = np.array(_rgb(colour), dtype=float)
    grey = rgb.mean()
    chroma = np.hypot(rgb @ _RED, rgb @ _GREEN)
    if chroma < 8:  # white, grey and black trim stay as they are
        return colour
    lifted_from = None
    if floor and grey < _KNEE:
        # A shade comes up towards the knee, so that no turn of the hue makes it murky, and leans to the next
        # hue towards red instead, as a lemon's shadow is golden.
        depth = 1 - grey / _KNEE
        lifted = floor + (_KNEE - floor) * grey / _KNEE
        # Its strength grows with its lightness, so that it is as saturated as drawn, only lighter.
        chroma *= min(lifted / max(grey, 1), _MOST_STRENGTH)
        lifted_from, grey = grey, lifted
        hue -= _LEAN * depth
    chroma *= boost
    towards = math.cos(hue) * _RED + math.sin(hue) * _GREEN
    if lifted_from is not None:
        # Where a lifted shade would run out of room at the top, it is lifted less and keeps its strength:
        # its saturation is what draws the item, and a pale shade looks washed out.
        grey = min(grey, max(lifted_from, 255 - chroma * towards.max()))
    room = min((255 - grey) / t if t > 0 else grey / -t for t in towards if abs(t) > 1e-9)
    rgb = grey + min(chroma, room) * towards
    return "#" + "".join(f"{round(c):02x}" for c in rgb)


def one_hue(text, family, line=False):
    """Every colour in a paint turned to the hue of the family's colour, keeping its lightness and strength.

    The family is 'colour', 'colour boost' or 'colour boost floor': a boost above 1 makes the colours stronger,
    and a floor is the least lightness (0 to 255) of a colour: every turn of a hue slider then stays clear,
    since a dark colour turned to yellow or lime comes out olive. Lifted shades keep their saturation."""
    colour, *rest = family.split()
    if colour == "none":
        return text
    rgb = np.array(_rgb(colour), dtype=float)
    hue = math.atan2(rgb @ _GREEN, rgb @ _RED)
    boost = float(rest[0]) if rest else 1.0
    floor = float(rest[1]) if len(rest) > 1 else 0.0
    if line:  # outlines keep more of their depth, which draws the item
        floor /= 2
    return re.sub(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b|\b(?:white|black)\b",
                  lambda match: _one_hue(match[0], hue, boost, floor), text)


def colour_and_opacity(text):
    colour, _, opacity = text.partition("/")
    return colour, opacity or "1"


def gradient(text):
    """The gradient element for 'linear(...)' or 'radial(...)', or None for any other paint."""
    match = re.fullmatch(r"(linear|radial)\((.*)\)", text.strip(), re.S)
    if not match:
        return None
    kind, stops = match[1], [part.strip() for part in match[2].split(",")]
    element = etree.Element(f"{kind}Gradient")
    names = ("x1", "y1", "x2", "y2") if kind == "linear" else ("cx", "cy", "r", "fx", "fy")
    place = DIRECTIONS["down"] if kind == "linear" else ()
    if stops[0] in DIRECTIONS:
        place = DIRECTIONS[stops.pop(0)]
    elif re.match(r"[-.\d]", stops[0]):
        place = numbers(stops.pop(0))
        if max(map(abs, place)) > 1.5:
            element.set("gradientUnits", "userSpaceOnUse")
    element.attrib.update({name: str(value) for name, value in zip(names, place)})
    for i, stop in enumerate(stops):
        paint, *offset = stop.split()
        colour, opacity = colour_and_opacity(paint)
        etree.SubElement(element, "stop", {"offset": offset[0] if offset else str(i / max(len(stops) - 1, 1)),
                                           "stop-color": colour, "stop-opacity": opacity})
    return element
