"""Renders an expanded picture with librsvg, crops it and saves it."""

import copy
import io
import os
import subprocess

import numpy as np
from lxml import etree
from PIL import Image

from . import ART, DESIGN_HEIGHT, RESOURCES, ROOT, SourceError, effects, geometry
from .geometry import numbers

OVERSAMPLING = 2
# Nothing further than this from a picture's centre can be on a screen.
FURTHEST = 1000


def render(picture, left, top, width, height, zoom=1):
    """The part of the drawing in that box, as an RGBA image."""
    scale = zoom * OVERSAMPLING
    size = round(width * zoom), round(height * zoom)
    svg = etree.Element("svg", xmlns="http://www.w3.org/2000/svg",
                        width=str(size[0] * OVERSAMPLING), height=str(size[1] * OVERSAMPLING))
    definitions = copy.deepcopy(picture.definitions)
    svg.append(definitions)
    view = etree.SubElement(svg, "g", {"transform": f"scale({scale}) translate({-left} {-top})",
                                       "stroke-linejoin": "round", "stroke-linecap": "round"})
    view.append(copy.deepcopy(picture.drawing))
    by_id = {definition.get("id"): definition for definition in definitions}
    for mask in definitions.findall("mask"):
        effects.apply(mask, by_id, np.array([[-FURTHEST] * 2, [2 * FURTHEST] * 2]))
    effects.apply(view, by_id, np.array([(0, 0), size]) * OVERSAMPLING)
    result = subprocess.run(["rsvg-convert", "--unlimited"], input=etree.tostring(svg), capture_output=True,
                            env={**os.environ, "FONTCONFIG_FILE": str(ART / "fonts" / "fonts.conf")})
    if result.returncode:
        raise SourceError(result.stderr.decode())
    image = Image.open(io.BytesIO(result.stdout)).convert("RGBA")
    return image.convert("RGBa").resize(size, Image.Resampling.HAMMING).convert("RGBA")


def _cropped_about(picture, centre):
    """The smallest even-sized image with that centre that holds all the ink and a clear border."""
    box = geometry.bounds(picture.drawing, spill=True)
    if box is None:
        return Image.new("RGBA", (2, 2))
    low = np.maximum(np.floor(box[0] - centre) - 4, -FURTHEST).astype(int)
    high = np.minimum(np.ceil(box[1] - centre) + 4, FURTHEST).astype(int)
    image = render(picture, *(centre + low), *(high - low))
    ink = image.getchannel("A").getbbox()
    if ink is None:
        return Image.new("RGBA", (2, 2))
    half = np.abs(np.reshape(ink, (2, 2)) + low).max(axis=0) + 1
    return image.crop((*(-half - low), *(half - low)))


def image_of(picture):
    settings = {name: np.array(numbers(value)) for name, value in picture.settings.items()}
    zoom = settings.get("zoom", [1])[0]
    if "centre" in settings:
        x, y = settings["centre"]
        centre = np.array([x, DESIGN_HEIGHT - y])
        if "size" not in settings:
            return _cropped_about(picture, centre)
        return render(picture, *(centre - settings["size"] / 2), *settings["size"], zoom)
    if "box" in settings:
        return render(picture, *settings["box"], zoom)
    if "size" in settings:
        return render(picture, 0, 0, *settings["size"], zoom)
    raise SourceError(f"picture {picture.settings.get('name')} needs a centre, a size or a box")


def save(image, file):
    """Writes a PNG, without its alpha if it is opaque. Nobody ever sees half a file."""
    if image.mode == "RGBA" and image.getchannel("A").getextrema()[0] == 255:
        image = image.convert("RGB")
    file.parent.mkdir(parents=True, exist_ok=True)
    partial = file.with_name(f".{file.name}.{os.getpid()}")
    image.save(partial, "PNG", compress_level=9 if file.parent == RESOURCES else 6)
    partial.replace(file)


def bake(picture):
    folder = ROOT / picture.settings["folder"] if "folder" in picture.settings else RESOURCES
    file = folder / f"{picture.settings['name']}.png"
    save(image_of(picture), file)
    return file
