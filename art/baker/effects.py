"""Turns blur, shade and drop into SVG filters.

The filters work in the picture's own pixels, whatever the transforms above them. So the light
comes from the same side on a mirrored or turned part, and a blur stays round."""

import base64
import copy
import re

import numpy as np
from lxml import etree

from . import SourceError, geometry
from .paint import colour_and_opacity

EFFECTS = ("blur", "shade", "drop")
INHERITED = ("fill", "stroke", "font", "text-anchor", "letter-spacing", "paint-order", "color")


def _add(parent, tag, **attributes):
    etree.SubElement(parent, tag, {name.rstrip("_").replace("_", "-"): str(v) for name, v in attributes.items()})


def _cast(filter_, text, scale, operator):
    """Colour where the drawing's shifted, blurred silhouette is ('in') or is not ('out')."""
    if len(text.split()) != 4:
        raise SourceError(f"'{text}' should be 'colour dx dy blur'")
    paint, *lengths = text.split()
    dx, dy, blur = (float(length) * scale for length in lengths)
    colour, opacity = colour_and_opacity(paint)
    _add(filter_, "feOffset", in_="SourceAlpha", dx=dx, dy=dy)
    _add(filter_, "feGaussianBlur", stdDeviation=blur, result="cast")
    _add(filter_, "feFlood", flood_color=colour, flood_opacity=opacity)
    _add(filter_, "feComposite", in2="cast", operator=operator, result="colour")
    return max(abs(dx), abs(dy)) + 3 * blur


def _filter(effects, scale):
    filter_ = etree.Element("filter", {"filterUnits": "userSpaceOnUse", "color-interpolation-filters": "sRGB"})
    latest, margin = "SourceGraphic", 0
    for shade in effects["shade"].split(",") if "shade" in effects else []:
        margin = max(margin, _cast(filter_, shade, scale, "out"))
        _add(filter_, "feComposite", in_="colour", in2=latest, operator="atop", result="drawing")
        latest = "drawing"
    if "drop" in effects:
        _cast(filter_, effects["drop"], scale, "in")
        _add(filter_, "feComposite", in_=latest, in2="colour", operator="over", result="drawing")
        latest = "drawing"
    if "blur" in effects:
        _add(filter_, "feGaussianBlur", in_=latest, stdDeviation=float(effects["blur"]) * scale)
    return filter_, margin + 4 + 3 * scale


def _used(element, definitions, found):
    """Gathers, by id, the definitions that an element needs."""
    for identifier in re.findall(r"url\(#(\w+)\)", etree.tostring(element, encoding="unicode")):
        if identifier not in found:
            found[identifier] = definitions[identifier]
            _used(found[identifier], definitions, found)
    return found


def _filtered_image(element, filter_, box, outer, definitions):
    """The filtered element as an image of its own, since a filter's cost grows with its canvas."""
    (left, top), (width, height) = box[0], box[1] - box[0]
    area = {"x": str(left), "y": str(top), "width": str(width), "height": str(height)}
    filter_.attrib.update({"id": "effect", **area})
    inherited = {name: value for ancestor in reversed(list(element.iterancestors()))
                 for name, value in ancestor.items() if name.startswith(INHERITED)}
    svg = etree.Element("svg", xmlns="http://www.w3.org/2000/svg", width=area["width"], height=area["height"],
                        viewBox=" ".join(area.values()))
    filtered = etree.SubElement(svg, "g", filter="url(#effect)", opacity=element.attrib.pop("opacity", "1"))
    etree.SubElement(filtered, "g", inherited, transform=geometry.transform_text(outer)).append(copy.deepcopy(element))
    used = _used(filtered[0], definitions, {})
    etree.SubElement(svg, "defs").extend([filter_, *map(copy.deepcopy, used.values())])
    return etree.Element("image", area, transform=geometry.transform_text(np.linalg.inv(outer)),
                         href="data:image/svg+xml;base64," + base64.b64encode(etree.tostring(svg)).decode())


def apply(element, definitions, canvas, outer=np.eye(3)):
    """Replaces the effect attributes on and under an element. The canvas is the box that matters."""
    m = outer @ geometry.matrix(element.get("transform"))
    effects = {name: element.get(name) for name in EFFECTS if name in element.attrib}
    box = geometry.bounds(element, outer, spill=True) if effects else None
    if box is not None:
        filter_, margin = _filter(effects, geometry.scale_of(m))
        reach = margin + 3 * float(effects.get("blur", 0)) * geometry.scale_of(m)
        canvas = np.array([np.floor(np.maximum(box[0] - margin, canvas[0] - reach)),
                           np.ceil(np.minimum(box[1] + margin, canvas[1] + reach))]).astype(int)
        if (canvas[1] <= canvas[0]).any():
            element.getparent().remove(element)
            return
    for child in list(element):
        apply(child, definitions, canvas, m)
    if box is not None:
        element.getparent().replace(element, _filtered_image(element, filter_, canvas, outer, definitions))
