"""Sheets to look at: baked pictures side by side, or stacked as the game stacks them."""

import math

import numpy as np
from PIL import Image, ImageDraw

from . import RESOURCES

PHONE = (768, 1280)
PHONE_TOP = 1152
PAPER = "#f6e3ee"


def picture(name):
    return Image.open(RESOURCES / f"{name}.png").convert("RGBA")


def turn_hue(image, radians):
    """The image as the hue slider tints it: turned about the grey axis."""
    cos, sin = math.cos(radians), math.sin(radians)
    cross = np.array([[0, -1, 1], [1, 0, -1], [-1, 1, 0]]) / math.sqrt(3)
    turn = cos * np.eye(3) + sin * cross + (1 - cos) / 3
    pixels = np.array(image, dtype=float)
    pixels[..., :3] = pixels[..., :3] @ turn.T
    return Image.fromarray(pixels.clip(0, 255).round().astype(np.uint8))


def screen(pieces, paper=PAPER):
    """A phone's screen with pieces (name or image, x, y) centred at game positions, back to front."""
    canvas = Image.new("RGBA", PHONE, paper)
    for piece, x, y in pieces:
        image = picture(piece) if isinstance(piece, str) else piece
        left, top = x - image.width / 2, PHONE_TOP - y - image.height / 2
        placed = image.transform(PHONE, Image.Transform.AFFINE, (1, 0, -left, 0, 1, -top), Image.Resampling.BILINEAR)
        canvas.alpha_composite(placed)
    return canvas


def grid(images, columns, zoom=1, paper=PAPER):
    """The images in rows of equal cells."""
    width, height = (max(image.size[axis] for image in images) for axis in (0, 1))
    sheet = Image.new("RGBA", (width * columns, height * math.ceil(len(images) / columns)), paper)
    for i, image in enumerate(images):
        sheet.alpha_composite(image, (i % columns * width + (width - image.width) // 2,
                                      i // columns * height + (height - image.height) // 2))
    return sheet.resize((round(sheet.width * zoom), round(sheet.height * zoom)), Image.Resampling.LANCZOS)


def contact_sheet(files, cell=200):
    """Every file with its name and size, shrunk if need be."""
    cells = []
    for file in files:
        image = Image.open(file).convert("RGBA")
        label = f"{file.stem} {image.width}x{image.height}"
        image.thumbnail((cell - 8, cell - 8))
        tile = Image.new("RGBA", (cell, cell + 16), "#cbbfd6")
        tile.alpha_composite(image, ((cell - image.width) // 2, (cell - image.height) // 2))
        ImageDraw.Draw(tile).text((4, cell), label, fill="#301840")
        cells.append(tile)
    return grid(cells, min(len(cells), 9))
