"""Paths as arrays of points, and transforms as 3x3 matrices."""

import math
import re

import numpy as np

from . import SourceError

NUMBER = r"[-+]?(?:\d*\.\d+|\d+\.?)(?:[eE][-+]?\d+)?"
ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}
STEPS = np.linspace(0, 1, 25)[1:, None]


def numbers(text):
    return [float(n) for n in re.findall(NUMBER, text)]


def _commands(d):
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", d, re.I):
        values, count = numbers(text), ARGUMENTS[letter.upper()]
        if count == 0:
            yield letter, []
            continue
        if not values or len(values) % count:
            raise SourceError(f"'{letter}{text}' needs {count} numbers in path '{d[:50]}'")
        for i in range(0, len(values), count):
            yield letter, values[i:i + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def _arc(start, rx, ry, degrees, large, sweep, end):
    to_ellipse = matrix(f"rotate({degrees}) scale({rx} {ry})")[:2, :2]
    a, b = np.linalg.solve(to_ellipse, start), np.linalg.solve(to_ellipse, end)
    half = (b - a) / 2
    reach = max(np.hypot(*half), 1e-9)
    radius = max(1, reach)
    side = 1 if large != sweep else -1
    centre = a + half + side * math.sqrt(radius**2 - reach**2) * np.array([-half[1], half[0]]) / reach
    first, last = (math.atan2(*(p - centre)[::-1]) for p in (a, b))
    turn = (last - first) % math.tau if sweep else -((first - last) % math.tau)
    angles = first + turn * STEPS
    return (centre + radius * np.hstack([np.cos(angles), np.sin(angles)])) @ to_ellipse.T


def polylines(d):
    """One array of points for each subpath of the path data."""
    lines, here, control, previous = [], np.zeros(2), None, ""
    for letter, values in _commands(d):
        kind = letter.upper()
        origin = here if letter.islower() else np.zeros(2)
        if kind == "Z":
            given = [lines[-1][0][0]]
        elif kind == "H":
            given = [np.array([origin[0] + values[0], here[1]])]
        elif kind == "V":
            given = [np.array([here[0], origin[1] + values[0]])]
        else:
            given = list(np.reshape(values[-2:] if kind == "A" else values, (-1, 2)) + origin)
        if kind in "ST":
            smooth = previous in (("C", "S") if kind == "S" else ("Q", "T"))
            given.insert(0, 2 * here - control if smooth else here)

        if kind == "M":
            lines.append([np.array(given)])
        elif kind == "A":
            lines[-1].append(_arc(here, *values[:5], given[0]))
        else:
            order = len(given)
            lines[-1].append(sum(math.comb(order, i) * (1 - STEPS) ** (order - i) * STEPS**i * point
                                 for i, point in enumerate([here, *given])))
        control = given[-2] if len(given) > 1 else None
        here, previous = given[-1], kind
    return [np.vstack(line) for line in lines]


def distances(points):
    return np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))])


def length(points):
    return distances(points)[-1]


def resample(points, count):
    """That many points, evenly spaced along the line."""
    along = distances(points)
    wanted = np.linspace(0, along[-1], count)
    return np.column_stack([np.interp(wanted, along, axis) for axis in points.T])


def tangents(points):
    slopes = np.gradient(points, axis=0)
    return slopes / np.maximum(np.hypot(*slopes.T), 1e-9)[:, None]


def profile(values, count):
    """A smooth curve through evenly spaced values."""
    values = np.array(values * 2 if len(values) == 1 else values)
    slopes = np.gradient(values, edge_order=2 if len(values) > 2 else 1)
    at = np.linspace(0, len(values) - 1, count)
    i = np.minimum(at.astype(int), len(values) - 2)
    t = at - i
    return ((2 * t**3 - 3 * t**2 + 1) * values[i] + (t**3 - 2 * t**2 + t) * slopes[i]
            + (3 * t**2 - 2 * t**3) * values[i + 1] + (t**3 - t**2) * slopes[i + 1])


def edges(points, widths):
    """The two sides of a stroke whose width follows the profile."""
    normals = tangents(points)[:, ::-1] * [-1, 1]
    offsets = normals * np.maximum(profile(widths, len(points)), 0)[:, None] / 2
    return points + offsets, points - offsets


def path_data(points, close=True):
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in points) + ("Z" if close else "")


def tapered(points, widths):
    """Path data for the outline of a round-ended stroke whose width follows the profile."""
    points = resample(points, int(np.clip(length(points) / 2, 24, 160)))
    left, right = edges(points, widths)
    directions = tangents(points)
    angles = np.linspace(0, math.pi, 10)[1:-1, None]

    def cap(centre, side, outward):
        return centre + (side - centre) * np.cos(angles) + outward * np.hypot(*(side - centre)) * np.sin(angles)

    return path_data(np.vstack([left, cap(points[-1], left[-1], directions[-1]),
                                right[::-1], cap(points[0], right[0], -directions[0])]))


def matrix(transform):
    result = np.eye(3)
    for name, text in re.findall(r"(\w+)\s*\(([^)]*)\)", transform or ""):
        v = numbers(text)
        if name == "translate":
            step = [1, 0, 0, 1, v[0], (v + [0])[1]]
        elif name == "scale":
            step = [v[0], 0, 0, v[-1], 0, 0]
        elif name == "rotate":
            cos, sin = math.cos(math.radians(v[0])), math.sin(math.radians(v[0]))
            x, y = v[1:] or (0, 0)
            step = [cos, sin, -sin, cos, x - x * cos + y * sin, y - x * sin - y * cos]
        elif name in ("skewX", "skewY"):
            slant = math.tan(math.radians(v[0]))
            step = [1, 0, slant, 1, 0, 0] if name == "skewX" else [1, slant, 0, 1, 0, 0]
        else:
            step = v
        result = result @ np.array([step[0::2], step[1::2], [0, 0, 1]])
    return result


def transform_text(m):
    return "matrix(" + " ".join(f"{v:.7g}" for v in m[:2].T.flat) + ")"


def apply(m, points):
    return points @ m[:2, :2].T + m[:2, 2]


def scale_of(m):
    return math.sqrt(abs(np.linalg.det(m[:2, :2])))


def outline_points(shape):
    """Points that span a basic shape, or None for anything else."""
    def get(name, default=0):
        return numbers(shape.get(name, str(default)))[0]

    if shape.tag == "path":
        return np.vstack(polylines(shape.get("d")))
    if shape.tag in ("circle", "ellipse"):
        angles = STEPS * math.tau
        radii = [get("rx", get("r")), get("ry", get("r"))]
        return np.hstack([np.cos(angles), np.sin(angles)]) * radii + [get("cx"), get("cy")]
    if shape.tag == "rect":
        return np.array([[0, 0], [1, 0], [1, 1], [0, 1]]) * [get("width"), get("height")] + [get("x"), get("y")]
    if shape.tag == "line":
        return np.array([[get("x1"), get("y1")], [get("x2"), get("y2")]])
    if shape.tag in ("polygon", "polyline"):
        return np.reshape(numbers(shape.get("points")), (-1, 2))
    if shape.tag == "text":  # A generous guess: only the renderer knows the letters' sizes.
        return np.array([[-1, -1], [1, -1], [1, 1], [-1, 1]]) * [800, 300] + [get("x"), get("y")]
    return None


def bounds(element, outer=np.eye(3), spill=False):
    """The box [[left, top], [right, bottom]] round a drawing, or None if it is empty.

    With spill, the box is sure to hold strokes, blurs and shadows too."""
    m = outer @ matrix(element.get("transform"))
    points = outline_points(element)
    if points is not None:
        points = apply(m, points)
    else:
        children = element[:1] if element.get("shaded") else element
        boxes = [box for child in children if (box := bounds(child, m, spill)) is not None]
        if not boxes:
            return None
        points = np.vstack(boxes)
    margin = 0
    if spill:
        margin = sum(numbers(element.get("stroke-width", ""))) + 3 * float(element.get("blur", 0))
        if element.get("drop"):
            dx, dy, blur = numbers(" ".join(element.get("drop").split()[1:4]))
            margin += max(abs(dx), abs(dy)) + 3 * blur
        if element.get("filter"):
            margin += 60
        margin *= scale_of(m)
    return np.array([points.min(axis=0) - margin, points.max(axis=0) + margin])
