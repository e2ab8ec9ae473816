"""Draws a <tress>: the hair between two guide lines, as locks with strands and a band of sheen."""

import random

import numpy as np
from lxml import etree

from . import geometry
from .geometry import numbers

SAMPLES = 90
COLOURS = ("hair", "hair-dark", "hair-line", "hair-light", "hair-sheen")


def _guides(attributes):
    first = geometry.polylines(attributes["d"])[0]
    if "taper" in attributes:
        return geometry.edges(geometry.resample(first, SAMPLES), numbers(attributes["taper"]))
    second = geometry.polylines(attributes["to"])[0]
    if len(first) != len(second):
        return geometry.resample(first, SAMPLES), geometry.resample(second, SAMPLES)
    # Guides with as many curves as each other are matched curve by curve, so waves stay in step.
    distances = geometry.distances(first) + geometry.distances(second)
    wanted = np.linspace(0, distances[-1], SAMPLES)
    return [np.column_stack([np.interp(wanted, distances, axis) for axis in line.T]) for line in (first, second)]


class Ribbon:
    """A strip of hair. 'along' runs from root (0) to tip (1), 'across' from one edge (0) to the other (1)."""

    def __init__(self, left, right):
        self.left, self.right = left, right
        self.length = geometry.length((left + right) / 2)
        self.width = np.hypot(*(left - right).T).max()

    def line(self, across, start=0, end=1, count=SAMPLES):
        along = np.linspace(max(start, 0), min(end, 1), count) * (len(self.left) - 1)
        left, right = (np.column_stack([np.interp(along, range(len(edge)), axis) for axis in edge.T])
                       for edge in (self.left, self.right))
        return left + (right - left) * np.reshape(across, (-1, 1))

    def patch(self, near=0, far=1, start=0, end=1):
        return geometry.path_data(np.vstack([self.line(near, start, end), self.line(far, start, end)[::-1]]))

    def strand(self, across, start, end, width):
        return geometry.tapered(self.line(across, start, end, 40), [0, width, 0])


def _locks(mass, count, tips, chance):
    """The mass split into overlapping locks, each narrowing to a point over the last 'tips' of its length."""
    splits = [0, *((i + chance.uniform(-0.28, 0.28)) / count for i in range(1, count)), 1]
    for near, far in zip(splits, splits[1:]):
        overlap = 0.16 * (far - near)
        near, far = max(near - overlap, 0), min(far + overlap, 1)
        end = 1 - chance.uniform(0, 0.4) * tips
        point = near + (far - near) * chance.uniform(0.2, 0.8)
        fullness = 1 - np.clip((np.linspace(0, 1, SAMPLES) - 1 + tips) / max(tips, 1e-9), 0, 1) ** 2.2
        yield Ribbon(*(mass.line(point + (edge - point) * fullness, 0, end) for edge in (near, far))), end


def _path(parent, d, fill, opacity=1, **more):
    attributes = {"d": d, "fill": fill, "fill-opacity": opacity, **more}
    return etree.SubElement(parent, "path", {name.replace("_", "-"): str(v) for name, v in attributes.items()})


def _paint(parent, lock, sheens, dark_ends, colours, line, chance):
    base, dark, outline, light, sheen = colours
    shape = _path(parent, lock.patch(), base, stroke=outline, stroke_width=line * 0.62, stroke_opacity=0.75)
    reach = min(34 / lock.length, 0.17)
    soft = etree.SubElement(shape, "g", blur=f"{np.clip(lock.width / 7, 2, 7):.1f}")
    for at in sheens:
        _path(soft, lock.patch(0, 1, at - 1.5 * reach, at + 1.5 * reach), light, 0.8)
    for above, below in zip(sheens, sheens[1:]):
        for spread in (0.08, 0.2):
            middle, half = (above + below) / 2, (below - above) * spread
            _path(soft, lock.patch(-0.3, 1.3, middle - half, middle + half), dark, 0.2)
    _path(soft, lock.patch(0.3, 0.6, 0.1, 0.95), light, 0.3)
    _path(soft, lock.patch(0.8, 1.3), dark, 0.62)
    _path(soft, lock.patch(-0.3, 0.05), dark, 0.35)
    for share in (0.5, 1):
        for start, end in ((0, dark_ends[0] * share), (1 - dark_ends[1] * share, 1)):
            if end > start:
                _path(soft, lock.patch(-0.3, 1.3, start, end), dark, 0.36)

    def strands(spacing):
        count = max(round(lock.width / spacing), 1)
        return [(i + chance.uniform(0.2, 0.8)) / count for i in range(count)]

    _path(shape, " ".join(lock.strand(across, chance.uniform(0.1, 0.4), chance.uniform(0.65, 1), line * 0.8)
                          for across in strands(17)), light, 0.6)
    for at in sheens:
        glints = [lock.strand(0.1 + 0.72 * across, at - reach * chance.uniform(0.35, 1.2),
                              at + reach * chance.uniform(0.35, 1.2), chance.uniform(2.6, 6)) for across in strands(8)]
        _path(shape, " ".join(glints), sheen, 0.8)
    _path(shape, " ".join(lock.strand(across, chance.uniform(0, 0.25), chance.uniform(0.55, 1), line * 0.7)
                          for across in strands(19)), dark, 0.6)


def tress(attributes, colours, line):
    """A group of shapes, still in the sources' shorthand."""
    chance = random.Random(attributes["d"] + attributes.get("seed", ""))
    mass = Ribbon(*_guides(attributes))
    tips, count = float(attributes.get("tips", 0)), int(attributes.get("locks", 1))
    sheens, dark_ends = numbers(attributes.get("sheen", "")), numbers(attributes.get("ends", ".14 .14"))
    result = etree.Element("g")
    if count > 1:
        _path(result, mass.patch(0.02, 0.98, 0, 1 - 0.8 * tips), colours[1])
    locks = list(_locks(mass, count, tips, chance))
    for lock, end in locks[1::2] + locks[0::2]:
        places = [at / end + chance.uniform(-6, 6) / lock.length for at in sheens if at < end - 0.03]
        _paint(result, lock, places, dark_ends, colours, line, chance)
    return result
