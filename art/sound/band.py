"""Plays written music on the Fluid R3 sound font.

A phrase is notes with blanks between them. `C5` lasts one step, `C5:3` three, `r` is a rest and
`C5+E5` a chord. Bar lines (`|`) are only for the eye, and for checking the length of each bar.
"""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

import dsp

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RING_SECONDS = 3

# General MIDI programs, counted from 0.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA = range(8, 13)
GUITAR, BASS, PIZZICATO, HARP, STRINGS, CLARINET, FLUTE, KALIMBA = 24, 32, 45, 46, 49, 71, 73, 108
DRUMS = -1

# General MIDI drum keys.
KICK, SIDE_STICK, CLAP, SHAKER, HIGH_BLOCK, LOW_BLOCK, TRIANGLE = 36, 37, 39, 70, 76, 77, 81


class Note(NamedTuple):
    start: float  # steps
    length: float
    key: int
    velocity: float


def phrase(text, steps_in_bar=None, velocity=84):
    notes, now = [], 0
    for number, bar in enumerate(text.split("|"), 1):
        for word in bar.split():
            names, _, length = word.partition(":")
            length = float(length or 1)
            if names != "r":
                notes += [Note(now, length, dsp.key_of(name), velocity) for name in names.split("+")]
            now += length
        if steps_in_bar and now != number * steps_in_bar:
            raise ValueError(f"the bar '{bar.strip()}' is not {steps_in_bar} steps long")
    return notes


def play(program, notes, seconds_at):
    """The notes on one instrument, dry. `seconds_at` turns steps into seconds."""
    channel = 9 if program == DRUMS else 0
    events = []
    for note in notes:
        events.append((seconds_at(note.start), note.key, int(np.clip(note.velocity, 1, 127))))
        events.append((seconds_at(note.start + note.length) - 0.02, note.key, 0))

    track = mido.MidiTrack([mido.Message("program_change", channel=channel, program=max(program, 0))])
    now = 0
    for seconds, key, velocity in sorted(events):
        tick = round(1000 * seconds)
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.Message("control_change", channel=channel, control=123, time=1000 * RING_SECONDS))

    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "score.mid"), Path(folder, "take.raw")
        midi = mido.MidiFile(ticks_per_beat=500)  # a tick is a millisecond at MIDI's default tempo
        midi.tracks.append(track)
        midi.save(score)
        options = f"-niq -R0 -C0 -r{dsp.RATE} -Traw -Ofloat -o synth.dynamic-sample-loading=1".split()
        subprocess.run(["fluidsynth", *options, "-F", take, SOUND_FONT, score], check=True)
        sound = np.fromfile(take, np.float32).reshape(-1, 2).astype(float)
    # The glockenspiel's clang is louder than its note, and piercing.
    return dsp.band(sound, 0, 3500) if program == GLOCKENSPIEL else sound
