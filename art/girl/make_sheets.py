"""Writes the model sheet, and sheets of the girl wearing everything, from the baked pictures."""

import math
import random

from baker import ROOT, SHEETS, render, sheets
from looks import CLOSE_UP, NUMBERS, TINTABLE, close_up, full_length, is_baked

FACE = (200, 390, 560, 720)
BUST = (90, 110, 670, 1180)
JEWELLERY = (180, 480, 580, 920)
FIGURE = (170, 70, 630, 1150)
PARTY = {"hair": 1, "lens": 1, "lashes": 2, "shadow": 1, "lips": 2, "blush": 0, "necklace": 1, "earrings": 1,
         "dress": 1, "shoes": 1, "bag": 0, "bracelet": 0}
PARTY = {category: number for category, number in PARTY.items() if is_baked(category, number)}
BAKED = {category: baked for category, numbers in NUMBERS.items()
         if (baked := [number for number in numbers if is_baked(category, number)])}


def write(name, images, columns, zoom=1):
    render.save(sheets.grid(images, columns, zoom), SHEETS / f"girl-{name}.png")


def model_sheet():
    views = [full_length().crop(FIGURE), close_up().crop(BUST), close_up(**PARTY).crop(BUST),
             full_length(**PARTY).crop(FIGURE)]
    render.save(sheets.grid(views, 4), ROOT / "docs" / "model-sheet.png")


def each_item():
    seen_close_up = {category for category, *_ in CLOSE_UP}
    for category, numbers in BAKED.items():
        columns = math.ceil(len(numbers) / 2)
        if category in seen_close_up:
            box = {"hair": BUST, "necklace": JEWELLERY, "earrings": JEWELLERY}.get(category, FACE)
            write(f"worn-{category}", [close_up(**{category: n}).crop(box) for n in numbers], columns)
        if category in TINTABLE:
            write(f"worn-{category}-full", [full_length(**{category: n}).crop(FIGURE) for n in numbers], columns)


def random_looks():
    chance = random.Random(1)
    looks = [{category: chance.choice(numbers) for category, numbers in BAKED.items()} for _ in range(12)]
    write("looks", [close_up(**look).crop(BUST) for look in looks], 6, 0.6)
    write("looks-full", [full_length(**look).crop(FIGURE) for look in looks], 6, 0.7)


def hue_turns():
    turns = [{f"{category}_hue": step * math.tau / 6 for category in TINTABLE} for step in range(6)]
    write("hues", [close_up(**turn, necklace=4, earrings=4).crop(BUST) for turn in turns]
          + [full_length(**turn, **PARTY).crop(FIGURE) for turn in turns], 6, 0.6)


if __name__ == "__main__":
    if unfinished := [category for category, numbers in NUMBERS.items() if BAKED.get(category) != list(numbers)]:
        print("The sheets leave out pictures that are not baked:", ", ".join(unfinished))
    model_sheet()
    each_item()
    random_looks()
    hue_turns()
