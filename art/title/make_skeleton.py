"""Writes the title girl as main.png, main.atlas and main.json. engine/skeleton/SkeletonDefinition.h has the format."""

import json
from pathlib import Path

import numpy as np
from PIL import Image

from baker import RESOURCES, render
from baker.geometry import numbers
from baker.source import pictures_of
from title import rig
from title.animations import ANIMATIONS

PAGE_WIDTH = 1024
GAP = 2
FAINT = 16  # An opacity at which a cut edge does not show.
BLEND_SECONDS = 0.45
# She is seen from the waist up, large and low, her face below where the title opens and her hands in the frame. The
# screen's squeeze and the phone's stretch together make things taller by a sixteenth. Her waist stays where the
# frame ends and her size leaves her crown clear of the name's ribbon while the name is large.
SCALE = 1.216
WAIST = rig.FLOOR - 410
ROOT = {"name": "root", "position": [52, round(-470 + 1.2235 * WAIST - SCALE / 1.0625 * WAIST, 1)],
        "scale": [SCALE, round(SCALE / 1.0625, 4)]}
BONES = {bone.name: bone for bone in rig.BONES}
ORIGIN = np.array([rig.CENTRE, rig.FLOOR])


def cut_pieces():
    """Each piece cropped to its ink: its image, where its centre is in the drawing, and its units per pixel."""
    pieces = {}
    for picture in pictures_of(Path(__file__).with_name("pieces.svg")):
        image, unit = render.image_of(picture), 1 / float(picture.settings["zoom"])
        alpha = np.array(image.getchannel("A"))
        if max(alpha[[0, -1]].max(), alpha[:, [0, -1]].max()) > FAINT:
            raise SystemExit(f"pieces.svg: {picture.settings['name']} is cut off by its box")
        ink = np.reshape(image.getchannel("A").getbbox(), (2, 2)) + [[-1], [1]]
        centre = np.array(numbers(picture.settings["box"])[:2]) + ink.mean(axis=0) * unit
        pieces[picture.settings["name"]] = image.crop(tuple(ink.flat)), centre, unit
    return pieces


def pack(images):
    """One page with the images, tallest first, each as high up as it fits; and their blocks."""
    skyline = np.zeros(PAGE_WIDTH, int)
    blocks = {}
    for name, image in sorted(images.items(), key=lambda item: -item[1].height):
        tops = np.lib.stride_tricks.sliding_window_view(skyline, image.width + GAP).max(axis=1)
        x, y = int(tops.argmin()), int(tops.min())
        skyline[x:x + image.width + GAP] = y + image.height + GAP
        blocks[name] = [x, y, *image.size]
    page = Image.new("RGBA", (PAGE_WIDTH, int(skyline.max())))
    for name, block in blocks.items():
        page.paste(images[name], block[:2])
    return page, blocks


def upright(offset):
    """An offset in the drawing as one in the game, whose y runs up."""
    return [float(offset[0]), 0.0 - offset[1]]


def origin_of(name):
    """The point of its pieces' drawing at which a bone lies."""
    if name == "root":
        return ORIGIN
    return np.array(BONES[name].at if BONES[name].in_place else (0, 0))


def position_of(bone, moved=(0, 0)):
    about_parent = bone.in_place or bone.parent == "root"
    return upright(np.add(bone.at, moved) - (origin_of(bone.parent) if about_parent else 0))


def color(opacity):
    return [255, 255, 255, round(255 * opacity)]


def timeline(kind, target, keys):
    convert = {"translate": lambda moved: position_of(BONES[target], moved), "color": color}.get(kind, lambda v: v)
    curved = 0 if kind == "attachment" else len(keys) - 1
    return {kind: target, "keys": [[time, convert(value), curve][:3 if n < curved else 2]
                                   for n, (time, value, curve) in enumerate(keys)]}


def slot_entry(slot, pieces):
    names = slot.pieces or (slot.name,)
    attachments = [{"region": name, "position": upright(pieces[name][1] - origin_of(slot.bone)),
                    "scale": [pieces[name][2]] * 2} for name in names]
    return {"name": slot.name, "bone": slot.bone, "attachment": names[0], "color": color(slot.opacity),
            "attachments": attachments}


def dumps(value, depth, indent=""):
    """JSON that is spread over lines down to that depth, so that a change to a bone is a change to a line."""
    if depth == 0 or not isinstance(value, (dict, list)):
        return json.dumps(json.loads(json.dumps(value), parse_float=lambda text: round(float(text), 4)))
    inner = indent + "  "
    if isinstance(value, list):
        return "[\n" + ",\n".join(inner + dumps(item, 0) for item in value) + f"\n{indent}]"
    lines = (f'{inner}"{key}": {dumps(item, depth - 1, inner)}' for key, item in value.items())
    return "{\n" + ",\n".join(lines) + f"\n{indent}}}"


def main():
    pieces = cut_pieces()
    page, blocks = pack({name: piece[0] for name, piece in pieces.items()})
    skeleton = {
        "bones": [ROOT] + [{"name": bone.name, "parent": bone.parent, "position": position_of(bone),
                            "rotation": bone.rotation, "scale": bone.scale} for bone in rig.BONES],
        "slots": [slot_entry(slot, pieces) for slot in rig.SLOTS],
        "blend": BLEND_SECONDS,
        "animations": {name: {"duration": animation.duration,
                              "timelines": [timeline(*what, keys) for what, keys in animation.timelines.items()]}
                       for name, animation in ANIMATIONS.items()},
    }
    render.save(page, RESOURCES / "main.png")
    (RESOURCES / "main.atlas").write_text(dumps({"picture": "main.png", "regions": blocks}, 2) + "\n")
    (RESOURCES / "main.json").write_text(dumps(skeleton, 4) + "\n")


if __name__ == "__main__":
    main()
