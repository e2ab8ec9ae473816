"""Speaks the lines of lines.txt.

Festival turns the words into phones, and the voice's own model gives their lengths, spectra and
pitch. The model reads in a level, serious way, so lengths and pitch are redrawn before any sound
is made. Shifting the finished sound would shift the vowels too, and make the words hard to catch.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

import dsp
from dsp import RATE, TAU

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
MODEL_RATE = 32000
MODEL_WARP = 0.45
MODEL_COEFFICIENTS = 45
FRAME_SECONDS = 0.005
LABEL_TICKS = 10_000_000  # in a second

LUFS = -18
BASE_PITCH = 200  # Hz
LILT = 1.25  # widens the model's own rise and fall
STRESS_RISE = 4.5  # semitones
CRY_RISE = 7  # semitones, in a sentence of one word
QUESTION_RISE = 7  # semitones
PACE = 1.06  # stretches every phone
SHORT_LINE_PACE = 1.18  # three words or fewer give the listener no second chance
PAUSE = 0.14  # seconds between sentences
TWINKLE_SECONDS = 0.6

PRONUNCIATIONS = {
    "velvetine": "((v eh l) 0) ((v ax) 0) ((t iy n) 1)",
    "use": "((y uw z) 1)",
    "perfect": "((p er) 1) ((f ih k t) 0)",
    "mmm": "((m m m m m) 1)",
}

LABEL_SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
{lexicon}
(set! sentence (SynthText "{text}"))
(hts_dump_feats sentence hts_feats_list "{labels}")
(mapcar (lambda (phone) (format t "%s %s %s\\n"
                          (item.feat phone "R:SylStructure.parent.parent.name")
                          (item.feat phone "R:SylStructure.parent.stress")
                          (item.feat phone "ph_vc")))
        (utt.relation.items sentence 'Segment))
"""


@dataclass
class Line:
    name: str
    most_seconds: float
    script: str

    @property
    def words(self):
        return re.findall(r"[a-z']+", self.script.lower())


@dataclass
class Phone:
    label: str
    word: str
    strong_vowel: bool
    seconds: float


def read_lines():
    rows = Path(__file__).with_name("lines.txt").read_text().splitlines()
    cells = [[cell.strip() for cell in row.split("|")] for row in rows if row and row[0] != "#"]
    return [Line(name, float(seconds), script) for name, seconds, script in cells]


def speak(line, rng):
    """The line at an easy pace, or just as much faster as it takes to fit its time."""
    sentences = [(text, _phones(text)) for text in re.findall(r"[*\w][^!?]*[!?]", line.script)]
    for pace in np.arange(PACE if len(line.words) > 3 else SHORT_LINE_PACE, 0.8, -0.02):
        parts = []
        for text, phones in sentences:
            parts += [_say(text, phones, pace, rng), np.zeros(dsp.samples(PAUSE))]
        sound = dsp.at_loudness(np.concatenate(parts[:-1]), LUFS)
        if line.script.startswith("~"):
            sound = dsp.at_loudness(dsp.mix((0, _twinkle()), (TWINKLE_SECONDS, sound)), LUFS)
        if len(sound) <= dsp.samples(line.most_seconds):
            return sound
    raise ValueError(f"{line.name} cannot be said in {line.most_seconds} s")


def _twinkle():
    notes = ["C6", "G6", "A6", "C7"]
    return dsp.at_loudness(dsp.mix(*((0.12 * i, dsp.bell(note)) for i, note in enumerate(notes))), LUFS - 11)


def _say(text, phones, pace, rng):
    stressed = [_nucleus(phones, word.lower()) for word in re.findall(r"\*([\w']+)", text)]
    is_cry = " " not in text

    lengths = np.array([phone.seconds for phone in phones]) * pace
    lengths[stressed] *= 1.35 if is_cry else 1.15
    edges = np.append(0, np.cumsum(lengths))
    spectra, log_pitch = _run_model(phones, edges)

    peaks = [edges[i] + 0.45 * lengths[i] for i in stressed]
    pitch = _melody(log_pitch, peaks, is_cry, text.endswith("?"))
    sound = _polish(_vocode(spectra, pitch, log_pitch > 0, rng))
    # The first and last phones are pauses, which the model fills with room noise.
    spoken = sound[dsp.samples(edges[1] - 0.05) : dsp.samples(edges[-2] + 0.04)]
    return dsp.at_loudness(dsp.fade(dsp.trim(spoken, -50), 0.004, 0.03), LUFS)[:, 0]


def _nucleus(phones, word):
    """The index of the phone that carries the stress of `word`."""
    indices = [i for i, phone in enumerate(phones) if phone.word == word]
    return next((i for i in indices if phones[i].strong_vowel), indices[len(indices) // 2])


def _phones(text):
    lexicon = "\n".join(
        f'(lex.add.entry \'("{word}" nil ({syllables})))' for word, syllables in PRONUNCIATIONS.items()
    )
    with tempfile.TemporaryDirectory() as folder:
        script, labels, timed = (Path(folder, name) for name in ("script", "labels", "timed"))
        script.write_text(LABEL_SCRIPT.format(lexicon=lexicon, text=text.replace("*", ""), labels=labels))
        facts = subprocess.check_output(["festival", "--batch", script], text=True).splitlines()
        subprocess.run(["hts_engine", "-m", MODEL, "-od", timed, labels], check=True)
        timings = timed.read_text().splitlines()
    phones = []
    for fact, timing in zip(facts, timings, strict=True):
        word, stress, vowel = fact.split()
        start, end, label = timing.split()
        seconds = (int(end) - int(start)) / LABEL_TICKS
        phones.append(Phone(label, word.lower(), stress == "1" and vowel == "+", seconds))
    return phones


def _run_model(phones, edges):
    """Each frame's mel-cepstrum and log pitch (negative when unvoiced), for phones timed by `edges`."""
    ticks = np.round(edges * LABEL_TICKS).astype(int)
    with tempfile.TemporaryDirectory() as folder:
        labels, spectra, pitch = (Path(folder, name) for name in ("labels", "spectra", "pitch"))
        labels.write_text("".join(f"{ticks[i]} {ticks[i + 1]} {p.label}\n" for i, p in enumerate(phones)))
        subprocess.run(["hts_engine", "-m", MODEL, "-vp", "-om", spectra, "-of", pitch, labels], check=True)
        return np.fromfile(spectra, np.float32).reshape(-1, MODEL_COEFFICIENTS), np.fromfile(pitch, np.float32)


def _melody(log_pitch, peaks, is_cry, is_question):
    """Each frame's pitch in Hz: the model's own contour, with a hill on every stressed vowel."""
    time = np.arange(len(log_pitch)) * FRAME_SECONDS
    voiced = log_pitch > 0
    own = np.interp(time, time[voiced], log_pitch[voiced] - np.median(log_pitch[voiced])) * 12 / np.log(2)
    own = ndimage.gaussian_filter1d(np.clip(own, -3, 2.5), 3)

    hills = [np.exp(-(((time - peak) / np.where(time < peak, 0.13, 0.19)) ** 2)) for peak in peaks]
    hill = np.max(hills, axis=0)
    semitones = own / 2 + CRY_RISE * hill if is_cry else LILT * own + STRESS_RISE * hill
    if is_question:
        semitones += QUESTION_RISE * np.clip(1 - (time[voiced][-1] - time) / 0.28, 0, 1)
    return BASE_PITCH * 2 ** (semitones / 12)


def _vocode(spectra, pitch, voiced, rng):
    """One pulse a period through that moment's spectrum; breath replaces its buzz in the treble."""
    size = 2048
    frequency = np.fft.rfftfreq(size, 1 / RATE)
    angle = np.minimum(TAU * frequency / MODEL_RATE, np.pi)
    warped = angle + 2 * np.arctan(MODEL_WARP * np.sin(angle) / (1 - MODEL_WARP * np.cos(angle)))
    basis = np.exp(-1j * np.outer(np.arange(MODEL_COEFFICIENTS), warped))
    breath = np.interp(frequency, [0, 2500, 5000, 8000], [0.01, 0.08, 0.4, 0.85])
    lead = 128  # samples of room before each pulse

    frame_length = FRAME_SECONDS * RATE
    sound = np.zeros(int(len(spectra) * frame_length) + size)
    position = 0.0
    while (frame := position / frame_length) < len(spectra) - 1:
        index, blend = int(frame), frame % 1
        tract = np.exp(((1 - blend) * spectra[index] + blend * spectra[index + 1]) @ basis)
        period = RATE / np.interp(frame, range(len(pitch)), pitch) if voiced[index] else frame_length / 2
        source = np.fft.rfft(rng.standard_normal(int(position + period) - int(position)), size)
        if voiced[index]:
            source = source * breath + np.sqrt(period * (1 - breath**2))
        delay = np.exp(-1j * TAU * frequency / RATE * (lead + position % 1))
        sound[int(position) : int(position) + size] += np.fft.irfft(tract * source * delay)
        position += period
    return sound[lead:] / np.abs(sound).max()


def _polish(sound):
    """Brings the consonants forward and evens the syllables, for a phone's small speaker."""
    sound = dsp.band(sound, 120, 12000, 4)
    sound += 0.6 * dsp.band(sound, 1800, 6000)
    power = signal.fftconvolve(sound**2, signal.windows.hann(dsp.samples(0.06)), "same")
    return sound * np.maximum(power / power.max(), dsp.gain(-24)) ** -0.15
