"""Bakes the sounds into Resources/: all of them, or those whose names hold one of the arguments."""

import sys
from concurrent.futures import ThreadPoolExecutor

import numpy as np

import dsp
import mp3
from catalogue import SOUNDS

HIGHEST_PEAK_DB = -2  # leaves the encoder room to overshoot


def bake(sound):
    signal = sound.render()
    peak = dsp.decibels(np.abs(signal).max())
    if not peak <= HIGHEST_PEAK_DB:
        raise ValueError(f"{sound.name} peaks at {peak:.1f} dBFS")
    sound.path.parent.mkdir(exist_ok=True)
    mp3.write(sound.path, signal, sound.looped)


def main(words):
    chosen = [sound for sound in SOUNDS if not words or any(word.lower() in sound.name.lower() for word in words)]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(bake, chosen))
    print(f"Baked {len(chosen)} sounds.")


if __name__ == "__main__":
    main(sys.argv[1:])
