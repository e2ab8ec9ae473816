"""Measures the baked sounds as the game's mixer decodes them, and fails if one is at fault."""

import difflib
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

import numpy as np
from matplotlib.figure import Figure
from scipy import fft, signal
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
LEAST_RECOGNISED = 0.85
PRAISE_HEARD_WHOLE = 7  # of these eight
PRAISE = ["AMAZING .mp3", "BEAUTIFUL .mp3", "Good One.mp3", "Good Photo.mp3", "GREAT PICTURE .mp3",
          "Nice One.mp3", "Perfect.mp3", "Superb.mp3"]
NEAREST_PAIR = 0.5  # of the median distance between two effects
LOOPS_APART = ["Shower.mp3", "hair dryer.mp3", "steam machine.mp3", "hair trimmer.mp3"]
MOTORS = ["hair dryer.mp3", "hair trimmer.mp3", "hair straightener.mp3"]
LEAST_HUM = 30  # dB
LEAST_MARGIN = 6  # dB over the music and the voice, in the effect's strongest bands
# Effects that start in the same instant as a voice line: the peel, and each makeup's flourish with its prompt.
SAID_WITH = {
    "dark circle Remove.mp3": "NO MORE DARK CIRCLES .mp3",
    **{f"makeup_vocal{i}.mp3": prompt for i, prompt in enumerate([
        "CHOOSE A NICE HAIR STYLE.mp3", "select the eye lenses.mp3", "pick the eye lashes.mp3",
        "select a beautiful eye shadow.mp3", "pick a nice lip stick shade.mp3", "select a nice shade of blusher.mp3",
        "select beautiful neckless.mp3", "SELECT THE EAR RINGS .mp3", "choose a good eye brows.mp3"])},
}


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


CONTRACTIONS = {"i'm": ["i", "am"]}


def normalised(said, heard):
    """What was heard, spelt as the line spells it: "eye shadow" for "eyeshadow", "i am" for "i'm"."""
    words = [part for word in heard for part in CONTRACTIONS.get(word, [word])]
    spelt = []
    for word in words:
        if spelt and spelt[-1] + word in said and spelt[-1] not in said:
            spelt[-1] += word
        else:
            spelt.append(word)
    return [part for word in spelt for part in ([word] if word in said else _split(word, said))]


def _split(word, said):
    """A heard compound split into two said words, if it is one."""
    for cut in range(1, len(word)):
        if word[:cut] in said and word[cut:] in said:
            return [word[:cut], word[cut:]]
    return [word]


def check_speech(decoded, report):
    lines = voice.read_lines()
    with ThreadPoolExecutor(8) as pool:
        hearings = list(pool.map(recognise, (decoded[line.name] for line in lines)))
    hearings = [normalised(line.words, heard) for line, heard in zip(lines, hearings)]
    right = total = 0
    whole = []
    for line, heard in zip(lines, hearings):
        right += sum(run.size for run in difflib.SequenceMatcher(None, line.words, heard).get_matching_blocks())
        total += len(line.words)
        if line.name in PRAISE and heard == line.words:
            whole.append(line.name)
        report.append(f"said '{' '.join(line.words)}', heard '{' '.join(heard)}'")
    print(f"PocketSphinx gets {right} of {total} words ({right / total:.0%}) in {len(lines)} lines, "
          f"and {len(whole)} of {len(PRAISE)} praise lines whole")
    if right < LEAST_RECOGNISED * total:
        yield "the voice is too hard to understand"
    if len(whole) < PRAISE_HEARD_WHOLE:
        yield f"praise is heard whole only in {', '.join(whole)}"


def syllables(words):
    """How many syllables the voice's own dictionary gives each word."""
    words = sorted(set(words))
    script = "(voice_cmu_us_slt_arctic_hts)\n(mapcar (lambda (w) (format t \"%s %d\\n\" w " \
        "(length (car (cddr (lex.lookup w nil)))))) '(" + " ".join(f'"{w}"' for w in words) + "))\n"
    with tempfile.NamedTemporaryFile("w", suffix=".scm") as file:
        file.write(script)
        file.flush()
        rows = subprocess.check_output(["festival", "--batch", file.name], text=True).split("\n")
    return {word: int(count) for word, count in (row.split() for row in rows if row)}


def check_pace(decoded, report):
    """Syllables a second, from the first sound of a prompt to its last, pauses and all."""
    prompts = [line for line in voice.read_lines() if len(line.words) >= 3]
    counts = syllables(word for line in prompts for word in line.words)
    paces = []
    for line in prompts:
        seconds = len(dsp.trim(decoded[line.name], -40)) / dsp.RATE
        if line.script.startswith("~"):
            seconds -= voice.TWINKLE_SECONDS
        paces.append(sum(counts[word] for word in line.words) / seconds)
        report.append(f"pace {paces[-1]:.2f} syllables a second in {seconds:.2f} s  {line.name}")
    print(f"The prompts go at a median of {np.median(paces):.2f} syllables a second, the fastest at {max(paces):.2f}")
    return []


def mfcc(audio, count=13):
    """Mel-frequency cepstral coefficients, one row for each 46 ms frame."""
    window = 2048
    _, _, frames = signal.stft(audio.mean(axis=1), dsp.RATE, nperseg=window, noverlap=window * 3 // 4)
    power = np.abs(frames) ** 2
    mels = np.linspace(0, 2595 * np.log10(1 + 16000 / 700), 42)
    edges = 700 * (10 ** (mels / 2595) - 1)
    frequency = np.fft.rfftfreq(window, 1 / dsp.RATE)
    rising = (frequency[None] - edges[:-2, None]) / (edges[1:-1, None] - edges[:-2, None])
    falling = (edges[2:, None] - frequency[None]) / (edges[2:, None] - edges[1:-1, None])
    bank = np.maximum(0, np.minimum(rising, falling))
    heard = power[:, np.abs(frames).sum(axis=0) > 0]
    return fft.dct(10 * np.log10(bank @ heard + 1e-10), type=2, axis=0, norm="ortho")[:count].T


def check_likeness(decoded, report):
    """The distance between effects: the mean and spread of their MFCCs, each z-scored over all effects."""
    names = [sound.name for sound in SOUNDS if sound.kind in ("effect", "loop")]
    features = []
    for name in names:
        coefficients = mfcc(decoded[name])
        features.append(np.concatenate([coefficients.mean(axis=0), coefficients.std(axis=0)]))
    features = np.array(features)
    features = (features - features.mean(axis=0)) / features.std(axis=0)
    distance = np.linalg.norm(features[:, None] - features[None], axis=2)
    pairs = np.triu_indices(len(names), 1)
    median = np.median(distance[pairs])
    nearest = np.argsort(distance[pairs])[:5]
    for i in nearest:
        a, b = pairs[0][i], pairs[1][i]
        report.append(f"alike {distance[a, b]:.2f}  {names[a]} / {names[b]}")
    loops = [names.index(name) for name in LOOPS_APART]
    closest = min((distance[a, b], names[a], names[b]) for a in loops for b in loops if a < b)
    print(f"{len(names)} effects lie a median of {median:.2f} apart; of the water and motor loops the nearest "
          f"are {closest[1]} and {closest[2]} at {closest[0]:.2f}; of all, {names[pairs[0][nearest[0]]]} and "
          f"{names[pairs[1][nearest[0]]]} at {distance[pairs][nearest[0]]:.2f}")
    for a, b in zip(*pairs):
        if distance[a, b] < NEAREST_PAIR * median:
            yield f"{names[a]} and {names[b]} sound alike: {distance[a, b]:.2f} apart"


def tone_over_noise(audio):
    """How far the strongest tone stands over the noise around it, within an octave either side, in dB."""
    frequency, power = signal.welch(audio.mean(axis=1), dsp.RATE, nperseg=8192)
    heard = frequency > 60
    frequency, power = frequency[heard], power[heard]
    peak = np.argmax(power)
    near = (frequency > frequency[peak] / 2) & (frequency < frequency[peak] * 2)
    return 10 * np.log10(power[peak] / np.median(power[near])), frequency[peak]


def check_hum(decoded, report):
    """The dryer is heard by its hum: its strongest tone stands well over the air it blows."""
    for name in MOTORS:
        rise, pitch = tone_over_noise(decoded[name])
        report.append(f"hum {rise:5.1f} dB over the noise at {pitch:.0f} Hz  {name}")
        if name == "hair dryer.mp3" and rise < LEAST_HUM:
            yield f"{name} has no clear hum"
    print(f"The dryer's strongest tone stands {tone_over_noise(decoded['hair dryer.mp3'])[0]:.0f} dB over its noise")


def band_levels(audio):
    """Power in third-octave bands from 100 Hz to 12.5 kHz, one row for each 23 ms frame."""
    window = 1024
    _, _, frames = signal.stft(audio.mean(axis=1), dsp.RATE, nperseg=window, noverlap=0, boundary=None)
    power = np.abs(frames) ** 2
    frequency = np.fft.rfftfreq(window, 1 / dsp.RATE)
    centres = 1000 * 2 ** (np.arange(-10, 12) / 3)
    bands = [(frequency >= c * 2 ** -(1 / 6)) & (frequency < c * 2 ** (1 / 6)) for c in centres]
    return np.array([power[band].sum(axis=0) for band in bands]).T + 1e-12


def check_audible(decoded, report):
    """Every one-shot stands out of the music and the voice that start with it, at its clearest moment.

    The music is taken at its loud moments in each band (the 90th percentile), and a voice line as it
    sounds frame by frame alongside the effect. In each frame the margin is that of the effect's three
    bands that stand out most, and the effect is heard where that margin is widest.
    """
    music = np.max([np.percentile(band_levels(decoded[sound.name]), 90, axis=0)
                    for sound in SOUNDS if sound.kind == "tune"], axis=0)
    margins = []
    for sound in (sound for sound in SOUNDS if sound.kind == "effect"):
        effect = band_levels(decoded[sound.name])
        masker = np.tile(music, (len(effect), 1))
        if sound.name in SAID_WITH:
            said = band_levels(decoded[SAID_WITH[sound.name]])[: len(effect)]
            masker[: len(said)] += said
        ratio = 10 * np.log10(effect / masker)
        margins.append(np.sort(ratio, axis=1)[:, -3:].mean(axis=1).max())
        over = "the music and voice" if sound.name in SAID_WITH else "the music"
        report.append(f"stands {margins[-1]:5.1f} dB over {over}  {sound.name}")
        if margins[-1] < LEAST_MARGIN:
            yield f"{sound.name} is lost under what plays with it"
    print(f"Every one-shot stands at least {min(margins):.1f} dB over the music and voice")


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
    faults += [*check_likeness(decoded, report), *check_hum(decoded, report), *check_audible(decoded, report)]
    faults += [*check_speech(decoded, report), *check_pace(decoded, report)]
    (OUTPUT / "sound-report.txt").write_text("\n".join(report) + "\n")
    for kind in KINDS:
        draw(kind, decoded)
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
