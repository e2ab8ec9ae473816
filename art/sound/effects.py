"""A recipe for every effect. Each takes its own random generator and returns a signal.

Chimes and hums keep to F, G, A, C and D, which sit well over both tunes.
"""

from dataclasses import dataclass
from typing import Callable

import numpy as np

import band
import dsp
from dsp import TAU, bell, blip, clock, curve, flutter, hertz, mix, noise, pan, ring, scatter, swell, swept_noise
from dsp import strike, tick, tone, wrap


@dataclass
class Effect:
    recipe: Callable
    lufs: float
    seconds: float  # the length of a loop, or the most that any other effect may last
    looped: bool

    def render(self, rng):
        if self.looped:
            sound = dsp.band(wrap(self.recipe(rng, self.seconds), self.seconds), 60, 12000)
        else:
            sound = dsp.trim(self.recipe(rng))[: dsp.samples(self.seconds)]
            sound = dsp.fade(sound, 0.0005, 0.25 * len(sound) / dsp.RATE)
        return dsp.at_loudness(sound, self.lufs)


EFFECTS = {}


def once(name, lufs, seconds):
    return lambda recipe: EFFECTS.setdefault(name, Effect(recipe, lufs, seconds, looped=False)).recipe


def loop(name, lufs, seconds):
    return lambda recipe: EFFECTS.setdefault(name, Effect(recipe, lufs, seconds, looped=True)).recipe


# Shared gestures


def swish(rng, seconds, start, end, peak=0.4, octaves=0.7):
    """Air or a soft surface, gliding from one frequency to another."""
    return swept_noise(rng, curve(seconds, (0, start), (1, end)), octaves) * swell(seconds, peak)


def bubble(rng, low, high):
    pitch = np.exp(rng.uniform(np.log(low), np.log(high)))
    return blip(pitch, 1.6 * pitch, 2.5 / pitch + 0.003)


def chimes(notes, gap, decay):
    notes = notes.split()
    places = np.linspace(-0.4, 0.4, len(notes))
    return mix(*((gap * i, pan(bell(note, decay), places[i])) for i, note in enumerate(notes)))


def glitter(rng, seconds, count):
    return scatter(rng, seconds, count, lambda: bell(rng.choice(["C7", "D7", "F7", "G7", "A7"]), 0.05))


def wide_noise(rng, seconds, low, high):
    centre = noise(rng, seconds, low, high)
    return np.column_stack([centre + 0.5 * noise(rng, seconds, low, high) for _ in range(2)])


def motor(seconds, note, harmonics, waver=0.004, wavers=2):
    return tone(hertz(note) * (1 + waver * np.sin(TAU * wavers * clock(seconds) / seconds)), harmonics)


def throb(seconds, count, depth):
    return 1 - depth * (1 + np.cos(TAU * count * clock(seconds) / seconds)) / 2


def rasp(rng, seconds, start, end, low, high):
    """A run of tiny catches, going from `start` to `end` of them a second: teeth, or glue letting go."""
    counts = np.cumsum(curve(seconds, (0, start), (1, end)) * flutter(rng, seconds, 40, 0.25)) / dsp.RATE
    return noise(rng, seconds, low, high) * np.exp(-4 * (counts % 1)) * np.minimum(1, 10 * (counts % 1))


def instrument(program, notes, step_seconds):
    return dsp.at_loudness(band.play(program, band.phrase(notes), lambda step: step * step_seconds), -20)


# Buttons and panels


@once("Tap Button.mp3", lufs=-26, seconds=0.2)
def item_tap(rng):
    return mix((0, blip(480, hertz("C6"), 0.018)), (0, 0.08 * tick(rng, 1500, 4000, 0.002)))


@once("Other button.mp3", lufs=-24, seconds=0.4)
def button_press(rng):
    def bar(note, decay):
        return ring(decay, (hertz(note), 1), (4 * hertz(note), 0.25))

    return dsp.reverb(mix((0, 0.8 * bar("C5", 0.03)), (0.065, bar("G5", 0.05))), 0.4, 0.15)


@once("Panel Entry.mp3", lufs=-30, seconds=0.4)
def panel_slide(rng):
    return mix((0, swish(rng, 0.3, 500, 2400, peak=0.55)), (0.25, 0.9 * blip(420, 260, 0.012)))


@once("Tool Entry & Exit 1.mp3", lufs=-31, seconds=0.15)
def tool_pop_in(rng):
    """Four tools play this at the same instant, which makes it 12 dB louder."""
    pop = tone(curve(0.13, (0, 520), (1, hertz("A6"))), (1, 0.45, 0.25)) * swell(0.13, 0.25)
    return mix((0, pop), (0, 0.15 * tick(rng, 3000, 8000, 0.004)))


@once("Tool Entry & Exit 4.mp3", lufs=-25, seconds=0.6)
def tray_of_bottles(rng):
    def glass(note):
        return ring(0.04, (hertz(note), 1), (2.32 * hertz(note), 0.3))

    clinks = [(0.12 + 0.055 * i, glass(note)) for i, note in enumerate(["A5", "D6", "C6", "G6"])]
    return dsp.reverb(mix((0, 0.35 * swish(rng, 0.24, 1800, 600)), *clinks), 0.5, 0.2)


@once("Camera Click.mp3", lufs=-24, seconds=0.5)
def shutter(rng):
    def clack(pitch):
        body = ring(0.009, (pitch, 1), (2.3 * pitch, 0.7), (4.1 * pitch, 0.5))
        return mix((0, body), (0, 0.55 * tick(rng, 1200, 6000, 0.008)), (0, 0.6 * blip(280, 160, 0.012)))

    wind_on = rasp(rng, 0.2, 110, 150, 900, 3000) + 0.2 * tone(curve(0.2, (0, 520), (1, 700)), (1, 0.5, 0.3))
    return mix((0, 0.8 * clack(950)), (0.085, clack(700)), (0.17, 0.3 * dsp.fade(wind_on, 0.03, 0.06)))


# Rewards


@once("Sparkle 1.mp3", lufs=-27, seconds=0.9)
def put_on(rng):
    return dsp.reverb(chimes("D7 A6 F7 C7 G7", 0.04, 0.07), 0.8, 0.35)


@once("particle 1.mp3", lufs=-25, seconds=1.3)
def small_burst(rng):
    run = instrument(band.CELESTA, "F5 A5 C6 F6:6", 0.06)
    puff = swish(rng, 0.22, 900, 3500, peak=0.15)
    return dsp.reverb(mix((0, run), (0, 0.02 * puff), (0.18, 0.04 * glitter(rng, 0.45, 8))), 1.0, 0.3)


@once("particle.mp3", lufs=-23, seconds=2.8)
def big_burst(rng):
    """A harp sweeps up to a "ta-da", and glitter comes down."""
    return dsp.reverb(mix(
        (0, instrument(band.HARP, "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6 F6:12", 0.04)),
        (0.42, instrument(band.CELESTA, "G5+C6 A5+C6+F6:9", 0.14)),
        (0.42, 0.6 * instrument(band.PIZZICATO, "C4+G4 F3+C4+A4:3", 0.14)),
        (0.56, 0.3 * instrument(band.STRINGS, "F4+A4+C5+F5:7", 0.14)),
        (0.56, 0.05 * dsp.fade(glitter(rng, 1.6, 30), 0, 1.4)),
    ), 1.5, 0.35)


# One for each kind of makeup. They start together with a spoken prompt, so they are brief and quiet.
FLOURISHES = [
    (band.HARP, "F5 A5 C6 F6:4"),
    (band.CELESTA, "C6:2 G6:4"),
    (band.PIZZICATO, "A5 C6 A5 D6:3"),
    (band.VIBRAPHONE, "D6 C6 A5 F5:4"),
    (band.FLUTE, "C6 D6 F6:3"),
    (band.MARIMBA, "F5+A5:2 G5+C6 A5+D6:3"),
    (band.GLOCKENSPIEL, "F6 D6 C6 F6:4"),
    (band.MUSIC_BOX, "A6 F6 A6 C7:4"),
    (band.KALIMBA, "G5 D6:2 C6:4"),
]


def flourish(program, notes):
    """The notes, with a shimmer above them that her voice leaves clear."""
    def recipe(rng):
        shimmer = dsp.at_loudness(glitter(rng, 0.25, 5), -20)
        return dsp.reverb(mix((0, instrument(program, notes, 0.075)), (0.02, 0.7 * shimmer)), 0.7, 0.25)

    return recipe


for number, score in enumerate(FLOURISHES):
    once(f"makeup_vocal{number}.mp3", lufs=-27, seconds=0.8)(flourish(*score))


# The spa


@once("Mask Spread.mp3", lufs=-27, seconds=1.05)
def cream_strokes(rng):
    def stroke(start, end):
        cream = swish(rng, 0.5, start, end, octaves=0.55) * flutter(rng, 0.5, 35, 0.35)
        return mix((0, cream), (0.06, 1.3 * scatter(rng, 0.32, 9, lambda: bubble(rng, 350, 1100))))

    return mix((0, stroke(500, 1300)), (0.48, 0.85 * stroke(1200, 450)))


@once("Cucumber pick out.mp3", lufs=-26, seconds=0.3)
def slice_lifted(rng):
    crunch = rasp(rng, 0.08, 120, 260, 1200, 4500) * swell(0.08, 0.6)
    return mix((0, 0.8 * crunch), (0.06, blip(380, 900, 0.022)))


@once("Cucumber put.mp3", lufs=-26, seconds=0.35)
def slice_laid(rng):
    drips = scatter(rng, 0.1, 4, lambda: bubble(rng, 800, 1600))
    return mix((0, blip(560, 220, 0.03)), (0, 0.3 * tick(rng, 600, 2500, 0.018)), (0.04, 0.3 * drips))


@once("pimple remove.mp3", lufs=-25, seconds=0.3)
def pop(rng):
    snap = 0.25 * tick(rng, 900, 3500, 0.003)
    return dsp.reverb(mix((0, snap), (0, blip(1300, 380, 0.014)), (0.07, 0.35 * blip(900, 1700, 0.01))), 0.25, 0.15)


@once("pimple bud remove.mp3", lufs=-26, seconds=0.5)
def mark_rubbed_out(rng):
    squeak = tone(curve(0.1, (0, 700), (0.6, 1150), (1, 1050)), (1, 0.25, 0.1)) * swell(0.1)
    return mix((0, 0.25 * swish(rng, 0.12, 1200, 2200)), (0.01, 0.6 * squeak), (0.12, 0.5 * bell("A6", 0.06)))


@once("tweezer.mp3", lufs=-27, seconds=0.3)
def pinch_and_pluck(rng):
    pinch = ring(0.006, (2900, 1), (4700, 0.5))
    hair = hertz("D6")
    pluck = mix((0, blip(0.85 * hair, hair, 0.025)), (0, 0.3 * blip(1.7 * hair, 2 * hair, 0.015)))
    return mix((0, 0.6 * pinch), (0.1, pluck))


@once("dark circle tape apply.mp3", lufs=-27, seconds=0.4)
def gel_patch_patted_on(rng):
    def pat(pitch):
        return mix((0, blip(1.5 * pitch, pitch, 0.018)), (0, 0.25 * tick(rng, 400, 1800, 0.014)))

    return mix((0, pat(290)), (0.13, 0.8 * pat(350)), (0.14, 0.12 * swish(rng, 0.2, 1500, 900)))


@once("dark circle Remove.mp3", lufs=-29, seconds=0.6)
def gel_patch_peeled(rng):
    """Both patches come off at once, while she speaks, so the peel crackles above her voice."""
    peel = (rasp(rng, 0.3, 45, 130, 2500, 8000) + 0.3 * swish(rng, 0.3, 3000, 6000)) * swell(0.3, 0.75)
    return mix((0, peel), (0.27, 1.2 * blip(1200, 2600, 0.02)))


@once("blackhead apply.mp3", lufs=-27, seconds=0.5)
def strip_smoothed_on(rng):
    crinkle = scatter(rng, 0.08, 7, lambda: tick(rng, 1500, 5000, 0.003))
    return mix((0, 0.8 * crinkle), (0.07, 1.5 * blip(330, 200, 0.016)), (0.1, 0.6 * swish(rng, 0.3, 2600, 1100)))


@once("balckhead tape release.mp3", lufs=-25, seconds=0.6)
def strip_pulled_off(rng):
    rip = dsp.band(rasp(rng, 0.36, 70, 420, 900, 4500), 400, 5000)
    rip *= curve(0.36, (0, 0), (0.15, 0.5), (0.9, 1), (1, 0))
    return mix((0, rip), (0.33, 0.8 * blip(900, 500, 0.01)), (0.32, 0.2 * swish(rng, 0.18, 3000, 1200, peak=0.2)))


@loop("Powder sponge.mp3", lufs=-28, seconds=1.6)
def powder_dabs(rng, seconds):
    """The sponge pats her cheek softly, six times, and each pat lifts a little puff of powder."""
    def pat():
        pitch = rng.uniform(150, 190)
        thud = mix((0, blip(1.6 * pitch, pitch, 0.014)), (0, 0.5 * tick(rng, 150, 900, 0.01)))
        return mix((0, thud), (0.012, 0.06 * swish(rng, 0.09, 5500, 3500, peak=0.2, octaves=0.8)))

    return mix(*((0.01 + i * seconds / 6, pat() * (0.7 if i % 2 else 1)) for i in range(6)))


@loop("steam machine.mp3", lufs=-27, seconds=4)
def steamer(rng, seconds):
    """A soft, high hiss that breathes slowly, over water bubbling gently in the tank."""
    hiss = wide_noise(rng, seconds, 4500, 11000) * (throb(seconds, 2, 0.45) * flutter(rng, seconds, 3, 0.15))[:, None]
    def gurgle():
        pitch = rng.uniform(140, 320)
        return mix((0, blip(pitch, 1.9 * pitch, 0.03)), (0.04, 0.5 * blip(1.3 * pitch, 2.2 * pitch, 0.02)))

    bubbling = scatter(rng, seconds, 26, gurgle)
    return mix((0, 0.45 * hiss), (0, 2.2 * dsp.band(bubbling, 100, 1200)))


@loop("spray.mp3", lufs=-28, seconds=2)
def mist(rng, seconds):
    """Four long squirts of a pump."""
    def squirt():
        shape = curve(0.48, (0, 0), (0.06, 1), (0.6, 0.7), (1, 0))
        hiss = swept_noise(rng, curve(0.48, (0, 5000), (1, 3900)), 0.8) * shape
        return mix((0, 0.8 * blip(500, 330, 0.007)), (0.01, hiss))

    return mix(*((0.005 + i * seconds / 4, squirt() * rng.uniform(0.85, 1)) for i in range(4)))


# Washing and drying


@loop("Shower.mp3", lufs=-26, seconds=4)
def shower(rng, seconds):
    """Water running out of the head, drops pattering on her hair, and now and then a splash."""
    stream = wide_noise(rng, seconds, 2000, 9000) * flutter(rng, seconds, 60, 0.35)[:, None]

    def drop():
        pitch = np.exp(rng.uniform(np.log(700), np.log(3200)))
        return mix((0, blip(pitch, 2.2 * pitch, 1.2 / pitch + 0.004)), (0, 0.3 * tick(rng, 2500, 8000, 0.002)))

    def splash():
        decay = rng.uniform(0.02, 0.05)
        spray = tick(rng, 900, 7000, decay) * flutter(rng, 7 * decay + 0.05, 200, 0.6)[: len(strike(decay))]
        return mix((0, spray), (0.005, 0.6 * scatter(rng, 0.06, 5, drop)))

    drops = scatter(rng, seconds, 160, drop)
    splashes = scatter(rng, seconds, 9, splash)
    return mix((0, 0.12 * stream), (0, 0.8 * drops), (0, 0.9 * splashes))


@loop("shampoo rub.mp3", lufs=-27, seconds=2.4)
def lather(rng, seconds):
    def squelch(start, end):
        foam = swish(rng, 0.42, start, end, octaves=0.8) * flutter(rng, 0.42, 70, 0.45)
        return mix((0, 0.4 * foam), (0.05, scatter(rng, 0.3, 9, lambda: bubble(rng, 450, 1700))))

    fizz = scatter(rng, seconds, 260, lambda: bubble(rng, 2500, 5500))
    rubs = [(i * seconds / 6, squelch(*((1900, 900) if i % 2 else (800, 1700)))) for i in range(6)]
    return mix((0, 0.12 * fizz), *rubs)


@loop("towel RUB.mp3", lufs=-28, seconds=1)
def towel(rng, seconds):
    """The spa plays it once a second rather than looped, so it starts and ends in silence."""
    def rub(start, end):
        return swish(rng, 0.24, start, end, octaves=1.3) * flutter(rng, 0.24, 120, 0.25)

    return mix(*((0.005 + i * seconds / 4, 0.75 * rub(1000, 600) if i % 2 else rub(700, 1300)) for i in range(4)))


@loop("hair dryer.mp3", lufs=-26, seconds=3)
def dryer(rng, seconds):
    """A small fast motor with a clear whine, its fan's hum, and the air it blows."""
    whine = motor(seconds, "C6", (1, 0.3, 0.1), waver=0.002, wavers=1)
    hum = motor(seconds, "F4", (1, 0.5, 0.35, 0.2, 0.1), waver=0.002, wavers=1)
    air = wide_noise(rng, seconds, 2500, 9000) * (throb(seconds, 3, 0.15) * flutter(rng, seconds, 8, 0.1))[:, None]
    return mix((0, 0.5 * hum), (0, 0.3 * whine), (0, 0.35 * air))


# Styling


@loop("hair restoration.mp3", lufs=-27, seconds=2.4)
def growing(rng, seconds):
    """Drops of oil, each followed by a run of bells that climbs like the hair."""
    runs = ["F5 G5 A5 C6 D6 F6", "G5 A5 C6 D6 F6 G6", "A5 C6 D6 F6 G6 A6"]
    events = []
    for i, notes in enumerate(runs):
        start = i * seconds / len(runs)
        events += [(start, blip(380, 820, 0.025)), (start + 0.12, 0.45 * chimes(notes, 0.1, 0.11))]
    return dsp.reverb(mix(*events), 1.0, 0.35)


@loop("comb.mp3", lufs=-29, seconds=1.8)
def combing(rng, seconds):
    """Three strokes, each a quick ripple of little plastic ticks as the teeth slip through her hair."""
    def stroke(length, pitch):
        rate = curve(length, (0, 70), (0.4, 130), (1, 90))
        teeth = np.flatnonzero(np.diff(np.floor(np.cumsum(rate) / dsp.RATE)))
        shape = curve(length, (0, 0.3), (0.25, 1), (0.8, 0.7), (1, 0.1))
        def tooth(at):
            bend = pitch * rng.uniform(0.93, 1.07)
            return shape[at] * ring(0.0012, (bend, 1), (1.8 * bend, 0.5), (2.9 * bend, 0.25))

        ticks = mix(*((at / dsp.RATE + rng.uniform(0, 0.002), tooth(at)) for at in teeth))
        return mix((0, ticks), (0, 0.05 * swish(rng, length, 2600, 1400, peak=0.3)))

    strokes = [(0.45, 2700), (0.42, 3000), (0.47, 2850)]
    return mix(*((0.01 + i * seconds / 3, stroke(*shape)) for i, shape in enumerate(strokes)))


@loop("scissor cut.mp3", lufs=-28, seconds=1.6)
def snips(rng, seconds):
    def snip(pitch):
        shear = swish(rng, 0.1, 2200, 5200, peak=0.85, octaves=0.5) * flutter(rng, 0.1, 300, 0.3)
        shut = ring(0.013, (pitch, 1), (1.62 * pitch, 0.8), (2.71 * pitch, 0.5))
        reopen = swish(rng, 0.08, 4000, 2600, octaves=0.4)
        return mix((0, 0.4 * shear), (0.09, shut), (0.09, 0.7 * blip(650, 420, 0.006)), (0.22, 0.1 * reopen))

    return mix(*((0.005 + i * seconds / 4, snip(pitch)) for i, pitch in enumerate([1850, 1720, 1900, 1680])))


@loop("hair trimmer.mp3", lufs=-28, seconds=2)
def clippers(rng, seconds):
    """A blade that a magnet shakes to and fro: a hard, rattling buzz."""
    buzz = motor(seconds, "A2", [(1 if n % 2 else 0.35) / n**0.6 for n in range(1, 40)], waver=0.0)
    rattle = noise(rng, seconds, 2500, 7000) * throb(seconds, round(hertz("A2") * seconds), 1) ** 4
    return dsp.band(np.tanh(2.5 * buzz), 120, 3500) + 0.12 * rattle


@loop("laser.mp3", lufs=-28, seconds=2.1)
def razor(rng, seconds):
    """Six short strokes of a blade: each rings as it meets the skin and scrapes over the soft hush of the foam."""
    def stroke(length):
        scrape = rasp(rng, length, 260, 180, 1800, 7000) * curve(length, (0, 0), (0.1, 1), (0.6, 0.8), (1, 0))
        foam = swish(rng, length, 900, 600, peak=0.3, octaves=0.7)
        blade = ring(0.04, (3300, 1), (5100, 0.6), (7900, 0.3))
        return mix((0, scrape), (0, 0.2 * foam), (0, 0.3 * blade))

    lengths = [0.2, 0.17, 0.22, 0.18, 0.21, 0.16]
    return mix(*((0.01 + i * seconds / len(lengths), stroke(length)) for i, length in enumerate(lengths)))


@loop("hair straightener.mp3", lufs=-28, seconds=2.4)
def flat_iron(rng, seconds):
    """The plates clap shut and glide down with a sizzle, over a warm hum."""
    def glide():
        sizzle = swish(rng, 1.05, 4800, 1700, peak=0.25, octaves=0.6) * flutter(rng, 1.05, 90, 0.2)
        return mix((0, 2 * ring(0.009, (620, 1), (1480, 0.6))), (0.04, sizzle))

    return mix((0, 0.3 * motor(seconds, "F3", (1, 0.6, 0.15))), (0.02, glide()), (0.02 + seconds / 2, glide()))


@loop("hair curly machine sound.mp3", lufs=-28, seconds=2)
def curler(rng, seconds):
    """Twice over: the clamp clicks shut on a lock, the hot barrel sizzles it softly, and the clamp clicks open."""
    held = 0.7

    def clamp(pitch):
        return mix((0, ring(0.005, (pitch, 1), (2.3 * pitch, 0.6))), (0, 0.3 * tick(rng, 2500, 8000, 0.002)))

    def curl(pitch):
        sizzle = swish(rng, held, 4200, 3600, peak=0.05, octaves=0.5) * flutter(rng, held, 60, 0.5)
        crackle = scatter(rng, held, 20, lambda: tick(rng, 3000, 9000, 0.0006))[: dsp.samples(held)]
        crackle *= curve(held, (0, 0), (0.05, 1), (1, 0))[: len(crackle), None]
        hot = mix((0, 0.3 * sizzle), (0, 0.3 * crackle))
        return mix((0, clamp(pitch)), (0.015, hot), (held + 0.05, 0.6 * clamp(1.25 * pitch)))

    return mix((0, curl(2000)), (seconds / 2, curl(1880)))


@loop("hair design machine sound.mp3", lufs=-28, seconds=2.4)
def waver(rng, seconds):
    """The three warm barrels press a wave into her hair, three times: a soft clasp, a wavy hum and a puff of steam."""
    def press(pitch):
        clasp = mix((0, blip(1.5 * pitch, pitch, 0.02)), (0.004, 0.3 * ring(0.006, (3 * pitch, 1), (7 * pitch, 0.4))))
        puff = swept_noise(rng, curve(0.55, (0, 1300), (1, 2300)), 0.9)
        puff *= curve(0.55, (0, 0), (0.3, 1), (1, 0)) * flutter(rng, 0.55, 12, 0.3)
        wave = tone(curve(0.5, (0, 480), (0.35, 720), (0.7, 560), (1, 640)), (1, 0.3)) * swell(0.5, 0.3)
        return mix((0, clasp), (0.03, 0.18 * puff), (0.02, 0.25 * wave))

    return mix(*((0.01 + i * seconds / 3, press(pitch)) for i, pitch in enumerate([300, 270, 330])))
