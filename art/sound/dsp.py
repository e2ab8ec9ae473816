"""Building blocks for sound. A signal is a float array at RATE: (n,) mono or (n, 2) stereo."""

import numpy as np
from scipy import signal

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-12)


def key_of(note):
    """The MIDI key of a note such as C4, F#5 or Bb3."""
    step = "C.D.EF.G.A.B".index(note[0]) + note.count("#") - note.count("b")
    return 12 * (int(note[-1]) + 1) + step


def hertz(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def rms(sound):
    return np.sqrt(np.mean(sound**2))


# Shaping


def curve(seconds, *points):
    """A line through (fraction of the length, value) points, eased at each of them."""
    places, values = zip(*points)
    index = np.interp(clock(seconds) / seconds, places, range(len(points)))
    eased = np.floor(index) + (1 - np.cos(np.pi * (index % 1))) / 2
    return np.interp(eased, range(len(points)), values)


def swell(seconds, peak=0.5):
    return curve(seconds, (0, 0), (peak, 1), (1, 0))


def strike(decay, attack=0.001):
    """The envelope of something hit; it lasts seven times `decay`."""
    time = clock(7 * decay)
    return fade((1 - np.exp(-time / attack)) * np.exp(-time / decay), 0, decay)


def fade(sound, rise, fall):
    envelope = np.ones(len(sound))
    envelope[: samples(rise)] *= np.sin(np.linspace(0, np.pi / 2, samples(rise))) ** 2
    envelope[len(sound) - samples(fall) :] *= np.cos(np.linspace(0, np.pi / 2, samples(fall))) ** 2
    return (sound.T * envelope).T


def trim(sound, floor_db=-50):
    """Drops what lies `floor_db` under the peak from both ends."""
    level = np.abs(stereo(sound)).max(axis=1)
    heard = np.flatnonzero(level > level.max() * gain(floor_db))
    return sound[heard[0] : heard[-1] + 1]


def band(sound, low, high, order=2):
    """A band-pass that treats the sound as a circle, so a loop stays a loop."""
    frequency = np.maximum(np.fft.rfftfreq(len(sound), 1 / RATE), 1e-3)
    response = ((1 + (low / frequency) ** (2 * order)) * (1 + (frequency / high) ** (2 * order))) ** -0.5
    return np.fft.irfft(np.fft.rfft(sound.T) * response, len(sound)).T


# Sources


def noise(rng, seconds, low, high, order=2):
    """Pink noise between two frequencies, of unit power, whose end joins its start."""
    count = samples(seconds)
    spectrum = np.fft.rfft(rng.standard_normal(count))
    pink = np.fft.irfft(spectrum / np.sqrt(np.arange(len(spectrum)) + 1), count)
    shaped = band(band(pink, low, high, order), 0, 11000, 4)
    return shaped / rms(shaped)


def flutter(rng, seconds, speed, depth):
    """An uneven gain around 1 that changes about `speed` times a second."""
    return np.exp(depth * noise(rng, seconds, speed / 3, speed, 4))


def swept_noise(rng, centre, octaves=0.5):
    """Noise of unit power in a band that follows `centre`, one frequency for each sample."""
    frequency, time, frames = signal.stft(rng.standard_normal(len(centre)), RATE, nperseg=512)
    centres = np.interp(time * RATE, np.arange(len(centre)), centre)
    distance = np.log2((frequency[:, None] + 1) / centres) / octaves
    mask = np.exp(-(distance**2)) / np.sqrt(centres)
    swept = signal.istft(frames * mask, RATE)[1][: len(centre)]
    return swept / rms(swept)


def tone(pitch, harmonics=(1,)):
    """A tone that follows `pitch`, one frequency for each sample, over a whole number of cycles."""
    cycles = np.cumsum(pitch) / RATE
    phase = TAU * cycles * round(cycles[-1]) / cycles[-1]
    # Spread phases keep a rich tone from piling up into a rasping spike.
    return sum(level * np.sin(n * phase + 0.7 * n * (n - 1)) for n, level in enumerate(harmonics, 1))


def ring(decay, *modes):
    """A struck object: (frequency, level) modes, of which the higher die sooner."""
    envelope = strike(decay, attack=min(0.002, decay / 10))
    time = np.arange(len(envelope)) / RATE
    lowest = modes[0][0]
    return envelope * sum(
        level * np.sin(TAU * pitch * time) * np.exp(-time * (np.sqrt(pitch / lowest) - 1) / decay)
        for pitch, level in modes
        if pitch < 13000
    )


def bell(note, decay=0.12):
    pitch = hertz(note)
    return ring(decay, (pitch, 1), (pitch + 3, 0.25), (2 * pitch, 0.12), (2.76 * pitch, 0.18))


def blip(start, end, decay):
    """A short glide: rising it is a bubble or a drop, falling it is a soft thump."""
    envelope = strike(decay)
    time = np.arange(len(envelope)) / RATE
    return envelope * tone(end + (start - end) * np.exp(-time / (1.5 * decay)))


def tick(rng, low, high, decay):
    envelope = strike(decay, attack=0.0004)
    return envelope * noise(rng, 7 * decay + 0.05, low, high)[: len(envelope)]


# Mixing


def stereo(sound):
    return sound if sound.ndim == 2 else np.column_stack([sound, sound])


def pan(sound, place):
    """Places a sound between -1 (left) and 1 (right)."""
    angle = (place + 1) * np.pi / 4
    return stereo(sound) * np.sqrt(2) * [np.cos(angle), np.sin(angle)]


def mix(*events):
    """Lays (start in seconds, sound) events over each other, in stereo."""
    out = np.zeros((max(samples(start) + len(sound) for start, sound in events), 2))
    for start, sound in events:
        out[samples(start) : samples(start) + len(sound)] += stereo(sound)
    return out


def wrap(sound, seconds):
    """Makes a loop: what rings on past the end is heard over the start."""
    count = samples(seconds)
    padded = np.pad(stereo(sound), ((0, -len(sound) % count), (0, 0)))
    return padded.reshape(-1, count, 2).sum(axis=0)


def scatter(rng, seconds, count, grain):
    """`count` calls of `grain`, each at a random time, level and place."""
    return mix(*(
        (rng.uniform(0, seconds), pan(grain() * rng.uniform(0.3, 1), rng.uniform(-0.6, 0.6)))
        for _ in range(count)
    ))


def reverb(sound, seconds, wet):
    """Adds a soft room that dies away by 60 dB in `seconds`."""
    time = clock(seconds)
    room = band(np.random.default_rng(1).standard_normal((len(time), 2)), 250, 5000, 1)
    room = fade(room * gain(-60 * time / seconds)[:, None], 0.02, 0)
    room /= np.sqrt(np.sum(room**2, axis=0))
    return mix((0, sound), (0.012, wet * signal.fftconvolve(stereo(sound), room, axes=0)))


# Levels

# The K-weighting of ITU-R BS.1770 at 44100 Hz: a high shelf, then a high-pass.
K_WEIGHTING = [
    [1.53084123, -2.65097999, 1.16907907, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]


def loudness(sound):
    """Integrated loudness in LUFS. A sound shorter than one 0.4 s block is padded to it."""
    block = samples(0.4)
    padded = np.pad(stereo(sound), ((0, max(0, block - len(sound))), (0, 0)))
    energy = np.cumsum(np.append(0, np.sum(signal.sosfilt(K_WEIGHTING, padded, axis=0) ** 2, axis=1)))
    power = (energy[block:] - energy[:-block])[:: block // 4] / block
    power = power[power > 1e-7]
    power = power[power > power.mean() / 10]
    return -0.691 + 10 * np.log10(power.mean())


def at_loudness(sound, lufs):
    return stereo(sound) * gain(lufs - loudness(sound))
