"""Checks the baker's cropping, and that the girl's baked pictures fit together: /usr/bin/python3 art/test_art.py"""

import tempfile
import unittest
from pathlib import Path

import numpy as np

from baker import render, sheets
from baker.source import pictures_of
from girl import looks


def opacity(pieces, category, number=""):
    """How much of each pixel of the screen a piece covers. A fixed piece goes by its name."""
    name, x, y = next(piece[1:] for piece in pieces if category in piece[:2])
    screen = sheets.screen([(f"{name}{number}", x, y)], paper=(0, 0, 0, 0))
    return np.array(screen)[..., 3] / 255


class Baker(unittest.TestCase):
    def test_ink_lands_where_it_was_drawn_whatever_the_centre(self):
        for x, y in ((384, 512), (100, 900), (700, 20)):
            with tempfile.TemporaryDirectory() as folder:
                source = Path(folder) / "block.svg"
                source.write_text(f'<svg><picture name="block" centre="{x} {y}">'
                                  '<rect x="300" y="200" width="40" height="20" shade="red 2 2 1" flip="384"/>'
                                  '</picture></svg>')
                image = render.image_of(pictures_of(source)[0])
            solid = np.array(sheets.screen([(image, x, y)], paper=(0, 0, 0, 0)))[..., 3] > 128
            rows, columns = solid.nonzero()
            self.assertEqual((columns.min(), columns.max(), rows.min(), rows.max()), (428, 467, 328, 347))


class Girl(unittest.TestCase):
    VIEWS = ((looks.CLOSE_UP, "HairSapWhite", "HairSpaCharacter"), (looks.FULL_LENGTH, "DressUp_Whit", "DressUp_Face"))

    def test_nothing_worn_covers_her_irises(self):
        for pieces, _, face in self.VIEWS:
            irises = (opacity(pieces, "lens", 0) > 0.9) & (opacity(pieces, face) < 0.02)
            self.assertGreater(irises.sum(), 500)
            for category in ("hair", "shadow", "blush", "brows", "earrings"):
                for number in looks.NUMBERS[category]:
                    with self.subTest(face=face, category=category, number=number):
                        self.assertLess(opacity(pieces, category, number)[irises].max(), 0.1)

    def test_the_whites_fill_her_eye_openings(self):
        for pieces, whites, face in self.VIEWS:
            behind = opacity(pieces, whites)
            rows, columns = (behind > 0.5).nonzero()
            about_the_eyes = np.s_[rows.min():rows.max(), columns.min():columns.max()]
            self.assertGreater(np.maximum(behind, opacity(pieces, face))[about_the_eyes].min(), 0.95)

    def test_the_close_up_runs_off_the_screen_and_no_hair_does(self):
        self.assertEqual(opacity(looks.CLOSE_UP, "HairSpaCharacter")[-1, 300:460].min(), 1)
        for number in looks.NUMBERS["hair"]:
            hair = opacity(looks.CLOSE_UP, "hair", number)
            self.assertEqual(max(hair[0].max(), hair[:, :100].max(), hair[:, 660:].max()), 0, number)


if __name__ == "__main__":
    unittest.main()
