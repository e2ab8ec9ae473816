"""Measures the baked sounds as the game's mixer decodes them, and fails if one is at fault."""

import difflib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from matplotlib.figure import Figure
from scipy import signal
from scipy.io import wavfile

import dsp
import effects
import voice
from catalogue import PROJECT, SOUNDS
from mixer import Mixer

OUTPUT = PROJECT / "build" / "art"
KINDS = ("voice", "effect", "loop", "tune")

HIGHEST_PEAK_DB = -1
LOUDNESS_TOLERANCE = 1
LEAST_RECOGNISED = 0.75
SHORTEST_JUDGED_LINE = 4  # words; the recogniser needs some context


def check_levels(decoded, report):
    for kind in KINDS:
        levels, peaks = [], []
        for sound in (sound for sound in SOUNDS if sound.kind == kind):
            audio = decoded[sound.name]
            levels.append(dsp.loudness(audio))
            peaks.append(dsp.decibels(np.abs(audio).max()))
            report.append(f"{len(audio) / dsp.RATE:6.2f} s {levels[-1]:6.1f} LUFS {peaks[-1]:6.1f} dBFS  {sound.name}")
            if not abs(levels[-1] - sound.lufs) <= LOUDNESS_TOLERANCE or peaks[-1] > HIGHEST_PEAK_DB:
                yield f"wrong level: {report[-1]}"
        print(f"{len(levels)} {kind}s: {min(levels):.1f} to {max(levels):.1f} LUFS, peak {max(peaks):.1f} dBFS")


def seam_ratio(loop):
    """The sharpest kink at the join, over the sharpest within 50 ms of it. A click is well above 1."""
    reach = dsp.samples(0.05)
    kinks = np.abs(np.diff(np.concatenate([loop[-reach:], loop[:reach]]), 2, axis=0)).max(axis=1)
    at_join = np.arange(reach - 4, reach + 2)
    return kinks[at_join].max() / np.delete(kinks, at_join).max()


def check_seams(decoded, mixer, report):
    ratios = []
    for sound in (sound for sound in SOUNDS if sound.looped):
        loop = decoded[sound.name]
        if sound.kind == "tune":
            if not np.array_equal(mixer.stream(sound.path, 2 * len(loop)), np.concatenate([loop, loop])):
                yield f"{sound.name} does not repeat exactly when streamed"
        elif len(loop) != dsp.samples(effects.EFFECTS[sound.name].seconds):
            yield f"{sound.name} decodes with a gap"
        ratios.append(seam_ratio(loop))
        report.append(f"seam {ratios[-1]:.2f}  {sound.name}")
        if ratios[-1] > 1:
            yield f"{sound.name} clicks as it repeats"
    print(f"{len(ratios)} seams: the worst kink is {max(ratios):.2f} of those around it")


def recognise(audio):
    speech = np.pad(signal.resample_poly(audio.mean(axis=1), 160, 441), 5000) * 32767
    speech += np.random.default_rng(0).standard_normal(len(speech))  # pure silence upsets the recogniser
    with tempfile.NamedTemporaryFile(suffix=".wav") as wave:
        wavfile.write(wave.name, 16000, speech.astype(np.int16))
        command = ["pocketsphinx_continuous", "-infile", wave.name, "-logfn", os.devnull]
        return subprocess.check_output(command, text=True).split()


def check_speech(decoded, report):
    lines = [line for line in voice.read_lines() if len(line.words) >= SHORTEST_JUDGED_LINE]
    with ThreadPoolExecutor(4) as pool:
        hearings = list(pool.map(recognise, (decoded[line.name] for line in lines)))
    right = total = 0
    for line, heard in zip(lines, hearings):
        right += sum(run.size for run in difflib.SequenceMatcher(None, line.words, heard).get_matching_blocks())
        total += len(line.words)
        report.append(f"said '{' '.join(line.words)}', heard '{' '.join(heard)}'")
    print(f"PocketSphinx gets {right} of {total} words ({right / total:.0%}) in {len(lines)} lines")
    if right < LEAST_RECOGNISED * total:
        yield "the voice is too hard to understand"


def draw(kind, decoded):
    """One sheet of spectrograms. A loop is drawn twice over, so its seam is in the middle."""
    sounds = [sound for sound in SOUNDS if sound.kind == kind]
    columns, height, window = {"tune": (1, 5, 4096), "loop": (3, 2.2, 1024)}.get(kind, (6, 1.9, 512))
    rows = -(-len(sounds) // columns)
    figure = Figure(figsize=(19, height * rows), layout="constrained")
    for index, sound in enumerate(sounds, 1):
        audio = np.tile(decoded[sound.name].mean(axis=1), 2 if kind == "loop" else 1)
        frequency, time, frames = signal.stft(audio, dsp.RATE, nperseg=window, noverlap=window * 3 // 4)
        level = dsp.decibels(np.abs(frames[1:]))
        axes = figure.add_subplot(rows, columns, index)
        axes.pcolormesh(time, frequency[1:], level, vmin=level.max() - 60, cmap="magma")
        axes.set(title=sound.name[:34], yscale="log", ylim=(70, 16000))
    figure.savefig(OUTPUT / f"sound-{kind}s.png", dpi=100)


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    mixer = Mixer()
    decoded = {sound.name: mixer.decode(sound.path) for sound in SOUNDS}
    print(f"{len(SOUNDS)} files, {sum(sound.path.stat().st_size for sound in SOUNDS) / 1e6:.2f} MB")
    report = []
    faults = [*check_levels(decoded, report), *check_seams(decoded, mixer, report)]
    mixer.close()
    faults += check_speech(decoded, report)
    (OUTPUT / "sound-report.txt").write_text("\n".join(report) + "\n")
    for kind in KINDS:
        draw(kind, decoded)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
