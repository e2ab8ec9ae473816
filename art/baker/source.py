"""Reads a source and expands its shorthand into plain SVG, one tree for each picture."""

import copy
import functools
import math
import random
import re
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np
from lxml import etree

from . import ART, SourceError, geometry, hair, paint
from .geometry import numbers

SHAPES = {"path", "rect", "circle", "ellipse", "polygon", "polyline", "line"}
NOT_DRAWN = {"defs", "let", "title", "desc", "linearGradient", "radialGradient", "clipPath", "mask", "filter",
             "pattern"}
# What applies to an element as a whole, after its copies and its shading are made.
WHOLE = ("transform", "opacity", "blur", "shade", "drop", "filter", "mask", "clip-path", "style")
# What holds colours.
PAINTS = {"fill", "stroke", "shade", "drop", "stop-color", "flood-color", "color"}
EVERYWHERE = {"x": "-4000", "y": "-4000", "width": "8000", "height": "8000"}


@dataclass
class Picture:
    settings: dict
    drawing: etree._Element
    definitions: etree._Element


@dataclass
class Scope:
    """The file that an element was written in, and the named values that it sees."""
    file: Path
    values: dict

    def entering(self, file):
        own = {name: value for let in load(file).findall("let") for name, value in let.items()}
        return Scope(file, {**own, **self.values})

    def fill_in(self, text):
        if "$" not in text and "(" not in text:
            return text
        return paint.substitute(text, {**palette(), **self.values})

    def paint(self, name, text):
        """An attribute's value filled in, in one hue where the scope's 'one-hue' names a family."""
        text = self.fill_in(text)
        family = self.values.get("one-hue", "none")
        if name in PAINTS and family.split()[0] != "none":
            text = paint.one_hue(text, self.fill_in(family), line=name == "stroke")
        return text


@functools.cache
def load(file):
    try:
        root = etree.parse(str(file), etree.XMLParser(remove_comments=True)).getroot()
    except (OSError, etree.XMLSyntaxError) as error:
        raise SourceError(str(error)) from None
    for element in root.iter(etree.Element):
        element.tag = etree.QName(element).localname
    return root


@functools.cache
def palette():
    return Scope(ART, {}).entering(ART / "palette.svg").values


def look_up(reference, scope):
    """The element that '#id' or 'file.svg#id' names, and the scope to read it in."""
    name, _, identifier = reference.partition("#")
    if name:
        beside = scope.file.parent / name
        scope = scope.entering((beside if beside.exists() else ART / name).resolve())
    found = load(scope.file).xpath("//*[@id=$wanted]", wanted=identifier)
    if len(found) != 1:
        raise SourceError(f"{scope.file.name} has {len(found)} parts called '{identifier}'")
    return found[0], scope


def group(children, attributes=None):
    element = etree.Element("g", attributes or {})
    element.extend(children)
    return element


class Expander:
    def __init__(self):
        self.pictures = []
        self.definitions = etree.Element("defs")
        self.known = {}

    def define(self, element):
        key = etree.tostring(element)
        if key not in self.known:
            self.known[key] = f"d{len(self.known)}"
            element.set("id", self.known[key])
            self.definitions.append(element)
        return f"url(#{self.known[key]})"

    def children(self, element, scope):
        expanded = (self.expand(child, scope) for child in element if child.tag not in NOT_DRAWN)
        return [child for child in expanded if child is not None]

    def expand(self, element, scope):
        pairs = [pair.split(":", 1) for pair in element.get("let", "").split(";") if pair.strip()]
        given = {name.strip(): scope.fill_in(value.strip()) for name, value in pairs}
        scope = replace(scope, values={**scope.values, **given})
        attributes = {name: scope.paint(name, value) for name, value in element.items() if name not in ("id", "let")}

        if element.tag == "picture":
            inner = Expander()
            self.pictures.append(Picture(attributes, group(inner.children(element, scope)), inner.definitions))
            return None
        if "shape" in attributes:
            attributes["d"] = " ".join(self.path_data(reference, scope) for reference in attributes.pop("shape").split())
        self.resolve_paints(attributes, scope)
        placing = {name: attributes.pop(name) for name in ("mirror", "flip", "clip", "cut", "gap", "fit") if name in attributes}
        whole = {name: attributes.pop(name) for name in WHOLE if name in attributes and element.tag not in NOT_DRAWN}
        node = self.draw(element, attributes, scope)
        if whole:
            node = group([node], whole) if element.tag not in SHAPES or node.tag == "g" else _with(node, whole)
        return self.place(node, placing, scope)

    def path_data(self, reference, scope):
        path, scope = look_up(reference, scope)
        return stroked({name: scope.fill_in(path.get(name)) for name in ("d", "reflect") if name in path.attrib})

    def resolve_paints(self, attributes, scope):
        for name, value in list(attributes.items()):
            if match := re.fullmatch(r"url\((.*)\)", value):
                attributes[name] = self.define(self.expand(*look_up(match[1], scope)))
            elif name in ("fill", "stroke"):
                if (gradient := paint.gradient(value)) is not None:
                    attributes[name] = self.define(gradient)
                elif "/" in value:
                    attributes[name], attributes[f"{name}-opacity"] = paint.colour_and_opacity(value)

    def draw(self, element, attributes, scope):
        if element.tag == "use":
            part = self.expand(*look_up(attributes.pop("href"), scope))
            if "x" in attributes or "y" in attributes:
                attributes["transform"] = f"translate({attributes.pop('x', 0)} {attributes.pop('y', 0)})"
            return group([] if part is None else [part], attributes)
        if element.tag == "tress":
            # Hair's own shades are one family already, and its sheen is warmer than its colour.
            colours = [scope.fill_in(f"${name}") for name in hair.COLOURS]
            natural = replace(scope, values={**scope.values, "one-hue": "none"})
            return self.expand(hair.tress(attributes, colours, float(scope.fill_in("$line"))), natural)
        children = self.children(element, scope)
        if element.tag == "repeat":
            return repeated(children, attributes)
        if element.tag == "path":
            attributes["d"] = stroked(attributes)
        node = etree.Element(element.tag, attributes)
        if element.tag in SHAPES and children:
            return self.shaded(node, children)
        node.extend(children)
        if element.tag in ("text", "tspan"):
            node.text = scope.fill_in(element.text or "")
            node.tail = element.tail if element.tag == "tspan" else None
        return node

    def shaded(self, shape, shading):
        """The shape's fill, then its children kept inside it, then its outline."""
        layers = [_with(shape, {"stroke": "none"}), group(shading, {"clip-path": self.clip_path(shape)})]
        if "stroke" in shape.attrib:
            layers.append(_with(shape, {"fill": "none"}))
        return group(layers, {"shaded": "yes"})

    def clip_path(self, drawing):
        clip = etree.Element("clipPath")
        clip.extend(silhouette(drawing))
        return self.define(clip)

    def place(self, node, placing, scope):
        def parts(name):
            return group(self.expand(*look_up(reference, scope)) for reference in placing[name].split())

        def flipped(drawing, axis):
            return group([copy.deepcopy(drawing)], {"transform": f"matrix(-1 0 0 1 {2 * float(axis)} 0)"})

        if "flip" in placing:
            node = flipped(node, placing["flip"])
        if "mirror" in placing:
            node = group([node, flipped(node, placing["mirror"])])
        if "clip" in placing:
            node = group([node], {"clip-path": self.clip_path(parts("clip"))})
        if "cut" in placing:
            mask = etree.Element("mask", EVERYWHERE, maskUnits="userSpaceOnUse")
            etree.SubElement(mask, "rect", EVERYWHERE, fill="white")
            ink = {"fill": "black", "stroke": "black", "stroke-linejoin": "round",
                   "stroke-width": str(2 * float(placing.get("gap", 0)))}
            mask.append(group(silhouette(parts("cut")), ink))
            node = group([node], {"mask": self.define(mask)})
        if "fit" in placing:
            corner, size = np.reshape(numbers(placing["fit"]), (2, 2))
            box = geometry.bounds(node)
            scale = min(size / (box[1] - box[0]))
            x, y = corner + size / 2 - box.mean(axis=0) * scale
            node = group([node], {"transform": f"translate({x} {y}) scale({scale})"})
        return node


def _with(element, attributes):
    element = copy.deepcopy(element)
    element.attrib.update(attributes)
    return element


def silhouette(drawing, outer=np.eye(3)):
    """A drawing's shapes as a flat list, without their paint."""
    m = outer @ geometry.matrix(drawing.get("transform"))
    if drawing.tag == "g":
        return [shape for child in (drawing[:1] if drawing.get("shaded") else drawing) for shape in silhouette(child, m)]
    shape = _with(drawing, {"transform": geometry.transform_text(m), "clip-rule": drawing.get("fill-rule", "nonzero")})
    etree.strip_attributes(shape, "fill", "fill-opacity", "stroke", "stroke-width", "opacity", "blur", "shade", "drop")
    return [shape]


def stroked(attributes):
    """A path's data once its 'reflect', 'to', 'count', 'jitter' and 'taper' are worked in (and taken out)."""
    if "d" not in attributes:
        raise SourceError("a path has neither 'd' nor 'shape'")
    d = attributes["d"]
    if "reflect" in attributes:
        half = geometry.polylines(d)[0]
        other = half[::-1] * [-1, 1] + [2 * float(attributes.pop("reflect")), 0]
        d = geometry.path_data(np.vstack([half, other]))
    if "to" not in attributes and "taper" not in attributes:
        return d
    lines = geometry.polylines(d)
    if "to" in attributes:
        first, last = (geometry.resample(line, 80) for line in (lines[0], geometry.polylines(attributes.pop("to"))[0]))
        count, jitter = int(attributes.pop("count")), float(attributes.pop("jitter", 0))
        chance = random.Random(d)
        lines = []
        for i in range(count):
            share = (i + jitter * chance.uniform(-1, 1)) / max(count - 1, 1)
            start, end = (int(jitter * chance.uniform(0, 30)) for _ in range(2))
            lines.append((first + (last - first) * share)[start:80 - end])
    if "taper" in attributes:
        widths = numbers(attributes.pop("taper"))
        return " ".join(geometry.tapered(line, widths) for line in lines)
    return " ".join(geometry.path_data(line, close=False) for line in lines)


def repeated(children, attributes):
    """Copies of the children: along a path, at listed points, or turned about the origin."""
    if "at" in attributes:
        spots = [numbers(spot) for spot in attributes.pop("at").split(",")]
        places = [(*spot, *(1, 0)[len(spot) - 2:]) for spot in spots]
    else:
        count = int(attributes.pop("count"))
        sizes = geometry.profile(numbers(attributes.pop("sizes", "1")), count)
        if "d" in attributes:
            line = geometry.resample(geometry.polylines(attributes.pop("d"))[0], 600)
            closed = np.allclose(line[0], line[-1])
            picks = np.linspace(0, 599, count, endpoint=not closed).round().astype(int)
            turns = attributes.pop("turn", "no") == "yes"
            places = [(*line[i], size, math.degrees(math.atan2(dy, dx)) * turns)
                      for i, (dx, dy), size in zip(picks, geometry.tangents(line)[picks], sizes)]
        else:
            places = [(0, 0, size, 360 * i / count) for i, size in enumerate(sizes)]
    return group((group(copy.deepcopy(children), {"transform": f"translate({x} {y}) rotate({angle}) scale({size})"})
                  for x, y, size, angle in places), attributes)


def pictures_of(file):
    """Every picture that a source declares, itself or through the parts that it uses."""
    expander = Expander()
    scope = Scope(file, {"source": str(file)}).entering(file)
    expander.children(load(file), scope)
    return expander.pictures
