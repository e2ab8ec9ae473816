"""Every sound of the game, whatever its kind."""

import zlib
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from typing import Callable

import numpy as np

import effects
import tunes
import voice

PROJECT = Path(__file__).resolve().parents[2]


@dataclass
class Sound:
    name: str
    kind: str  # voice, effect, loop or tune
    recipe: Callable
    lufs: float

    @property
    def path(self):
        return PROJECT / "Resources" / self.name

    @property
    def looped(self):
        return self.kind in ("loop", "tune")

    def render(self):
        """Chance is seeded by the name, so a bake repeats and no recipe disturbs another."""
        return self.recipe(np.random.default_rng(zlib.crc32(self.name.encode())))


SOUNDS = [
    *(Sound(name, "tune", recipe, tunes.LUFS) for name, recipe in tunes.TUNES.items()),
    *(Sound(line.name, "voice", partial(voice.speak, line), voice.LUFS) for line in voice.read_lines()),
    *(
        Sound(name, "loop" if effect.looped else "effect", effect.render, effect.lufs)
        for name, effect in effects.EFFECTS.items()
    ),
]
