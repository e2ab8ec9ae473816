"""Speaks the lines of lines.txt.

Festival turns the words into phones, and the voice's own model gives their lengths. Those are
redrawn before the model speaks: the line slows to a child's pace, stressed vowels linger, and the
consonants that open a word are drawn out and lifted so that no word blurs at its start. A word of
praise goes as fast where it opens a longer line as it does alone. The pitch is set with the
engine's own controls, a little higher than the model's and with its rise and fall widened, higher
still for praise. Shifting the finished sound would shift the vowels too, and make the words hard
to catch. The few words that the model says unclearly have pronunciations of their own, and the
loudest peaks are eased under the baker's limit.
"""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from scipy import ndimage, signal
from scipy.io import wavfile

import dsp
from dsp import RATE

MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
LABEL_TICKS = 10_000_000  # in a second

LUFS = -18
SYLLABLES_A_SECOND = 3.4  # slower than the model; slower still, and the words start to smear
CRY_SYLLABLES_A_SECOND = 3.6  # a word of praise is short, and lingers on its stressed vowel
BREATH = 0.3  # seconds between sentences, at that pace
STRESS_STRETCH = 1.15
CRY_STRETCH = 1.35  # the stressed vowel of a sentence of one word
ONSET_STRETCH = 1.35  # the consonants that open a word
ONSET_BOOST = 5  # dB
PITCH_SHIFT = 2  # semitones over the model
CRY_PITCH_SHIFT = 4
LIVELINESS = 1.5  # widens the model's own rise and fall of pitch
TWINKLE_SECONDS = 0.6
CEILING = -2.5  # dBFS, under what the baker allows, for her loudest moments

PRONUNCIATIONS = {
    "velvetine": "((v eh l) 0) ((v ax) 0) ((t iy n) 1)",
    "use": "((y uw z) 1)",
    "perfect": "((p er) 1) ((f ih k t) 0)",
    "wow": "((w ae w) 1)",  # the model's own diphthong comes out as "well"
    "pick": "((p ih k k) 1)",  # a held k, so that it is not "take"
    "pimples": "((p ih m) 1) ((p l z) 0)",  # a clipped last syllable, not "pen pals"
    "mmm": "((m m m m m) 1)",
}

LABEL_SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
{lexicon}
(set! sentence (SynthText "{text}"))
(mapcar (lambda (phone) (format t "%s %s %s %s %s\\n"
                          (item.name phone)
                          (item.feat phone "R:SylStructure.parent.parent.name")
                          (item.feat phone "R:SylStructure.parent.stress")
                          (item.feat phone "ph_vc")
                          (item.feat phone "pos_in_syl")))
        (utt.relation.items sentence 'Segment))
(hts_dump_feats sentence hts_feats_list "{labels}")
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
    vowel: bool = False
    onset: bool = False  # a consonant that opens its word
    opens_syllable: bool = False  # counts the syllables, which a vowel does not: "pimples" ends in a plain l


def read_lines():
    rows = Path(__file__).with_name("lines.txt").read_text().splitlines()
    cells = [[cell.strip() for cell in row.split("|")] for row in rows if row and row[0] != "#"]
    return [Line(name, float(seconds), script) for name, seconds, script in cells]


def speak(line, rng):
    """The line at a child's pace, or just as much faster as it takes to fit its time."""
    sentences = [(text, _phones(text)) for text in re.findall(r"[*\w][^!?]*[!?]", line.script)]
    rate = CRY_SYLLABLES_A_SECOND if len(line.words) < 3 else SYLLABLES_A_SECOND
    everything = [phones for _, phones in sentences]
    easy = (_syllables(everything) / rate - BREATH * (len(sentences) - 1)) / _model_seconds(everything)
    # A word of praise goes as fast as it does alone, and the rest of the line at the line's pace.
    paces = [easy if " " in text else _syllables([phones]) / CRY_SYLLABLES_A_SECOND / _model_seconds([phones])
             for text, phones in sentences]
    for hurry in 0.97 ** np.arange(40):
        parts = []
        for (text, phones), pace in zip(sentences, paces):
            parts += [_say(text, phones, pace * hurry), np.zeros(dsp.samples(BREATH * hurry))]
        sound = dsp.at_loudness(np.concatenate(parts[:-1]), LUFS)
        if line.script.startswith("~"):
            sound = dsp.at_loudness(dsp.mix((0, _twinkle()), (TWINKLE_SECONDS, sound)), LUFS)
        if len(sound) <= dsp.samples(line.most_seconds):
            return _under_ceiling(sound)
    raise ValueError(f"{line.name} cannot be said in {line.most_seconds} s")


def _under_ceiling(sound):
    """Pulls the few peaks over the ceiling down to it, each over some milliseconds either side."""
    over = np.maximum(dsp.decibels(np.abs(sound).max(axis=1)) - CEILING, 0)
    cut = ndimage.gaussian_filter1d(ndimage.maximum_filter1d(over, dsp.samples(0.03)), dsp.samples(0.004))
    return sound * dsp.gain(-cut)[:, None]


def _syllables(sentences):
    return sum(phone.opens_syllable for phones in sentences for phone in phones)


def _model_seconds(sentences):
    """How long the model would take over the sentences, without the pauses around each."""
    return sum(phone.seconds for phones in sentences for phone in phones[1:-1])


def _twinkle():
    notes = ["C6", "G6", "A6", "C7"]
    return dsp.at_loudness(dsp.mix(*((0.12 * i, dsp.bell(note)) for i, note in enumerate(notes))), LUFS - 11)


def _say(text, phones, pace):
    stressed = [_nucleus(phones, word.lower()) for word in re.findall(r"\*([\w']+)", text)]
    is_cry = " " not in text

    onsets = [i for i, phone in enumerate(phones) if phone.onset]
    lengths = np.array([phone.seconds for phone in phones]) * pace
    lengths[stressed] *= CRY_STRETCH if is_cry else STRESS_STRETCH
    lengths[onsets] *= ONSET_STRETCH
    edges = np.append(0, np.cumsum(lengths))
    sound = _run_model(phones, edges, CRY_PITCH_SHIFT if is_cry else PITCH_SHIFT)
    sound = sound * _onset_gain(len(sound), [edges[i : i + 2] for i in onsets])
    # The first and last phones are pauses, which the model fills with room noise.
    spoken = sound[dsp.samples(edges[1] - 0.05) : dsp.samples(edges[-2] + 0.04)]
    return dsp.at_loudness(dsp.fade(dsp.trim(spoken, -50), 0.004, 0.03), LUFS)[:, 0]


def _onset_gain(count, spans):
    """A gain that lifts each span, rising and falling over a few milliseconds."""
    lift = np.zeros(count)
    for start, end in spans:
        lift[dsp.samples(start) : dsp.samples(end)] = 1
    lift = ndimage.gaussian_filter1d(lift, dsp.samples(0.006))
    return dsp.gain(ONSET_BOOST * lift)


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
        name, word, stress, vowel, place = fact.split()
        start, end, label = timing.split()
        seconds = (int(end) - int(start)) / LABEL_TICKS
        is_vowel = vowel == "+"
        onset = name != "pau" and not is_vowel and (phones[-1].word != word.lower() or phones[-1].onset)
        phones.append(Phone(label, word.lower(), stress == "1" and is_vowel, seconds, is_vowel, onset,
                            name != "pau" and place == "0"))
    return phones


def _run_model(phones, edges, shift):
    """The model's voice, with the phones timed by `edges` and its pitch raised by `shift` semitones."""
    ticks = np.round(edges * LABEL_TICKS).astype(int)
    with tempfile.TemporaryDirectory() as folder:
        labels, wave = Path(folder, "labels"), Path(folder, "wave.wav")
        labels.write_text("".join(f"{ticks[i]} {ticks[i + 1]} {p.label}\n" for i, p in enumerate(phones)))
        options = ["-vp", "-fm", str(shift), "-jf", str(LIVELINESS), "-ow", wave]
        subprocess.run(["hts_engine", "-m", MODEL, *options, labels], check=True)
        rate, sound = wavfile.read(wave)
    return signal.resample_poly(sound / 32768, RATE // 100, rate // 100)
