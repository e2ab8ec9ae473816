"""The two tunes. A step is an eighth note; a slash in the chords changes chord in mid-bar."""

from dataclasses import dataclass

import numpy as np

import band
import dsp
from band import Note

LUFS = -26

# These take a moment to sound, so they come in early by so many seconds.
SLOW_SPEAKERS = {band.FLUTE: 0.035, band.CLARINET: 0.035, band.STRINGS: 0.09}

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10)}


@dataclass
class Section:
    chords: str
    melody: str
    answer: str  # a second tune to set against the melody


@dataclass
class Seat:
    """How one player sits in the mix."""

    program: int
    level: float  # dB, beside the other players
    place: float
    room: float = 0.25


class Arrangement:
    """Collects each player's notes, one section after another."""

    def __init__(self, rng, tempo, steps_in_bar, swing, **seats):
        self.rng, self.tempo, self.steps_in_bar, self.swing, self.seats = rng, tempo, steps_in_bar, swing, seats
        self.notes = {player: [] for player in seats}
        self.bars, self.section_start, self.length = [], 0, 0

    def begin(self, section):
        self.bars = section.chords.split()
        self.section_start = self.length
        self.length += len(self.bars) * self.steps_in_bar

    def sing(self, player, text, octave=0, velocity=84):
        for note in band.phrase(text, self.steps_in_bar, velocity):
            accent = 7 if note.start % self.steps_in_bar == 0 else -6 * (note.start % 2)
            self._add(player, note.start, note.length, note.key + 12 * octave, note.velocity + accent)

    def bass(self, player, *pattern):
        """`pattern` is (step, length, semitones above the root) in every bar; a new chord gets its root."""
        for start, (step, length, interval) in self._every_bar(pattern):
            chord = self._chord(start + step)
            root = chord[0] + (interval if chord == self._chord(start) else 0)
            self._add(player, start + step, length, 40 + (root - 40) % 12, 92 - 2 * step)

    def strum(self, player, lowest, *pattern, spread=0.04):
        """`pattern` is (step, length, velocity) in every bar; off the beat the hand goes up."""
        for start, (step, length, velocity) in self._every_bar(pattern):
            keys = self._voicing(start + step, lowest)[:: -1 if step % 2 else 1]
            for order, key in enumerate(keys):
                self._add(player, start + step + order * spread, length - order * spread, key, velocity)

    def ripple(self, player, lowest, *ranks):
        """A broken chord: on each step, the note of that rank counted up from `lowest`."""
        for start, (step, rank) in self._every_bar(list(enumerate(ranks))):
            keys = self._voicing(start + step, lowest)
            octave, index = divmod(rank, len(keys))
            self._add(player, start + step, 2, keys[index] + 12 * octave, 76 - 8 * (step % 2))

    def beat(self, player, key, pattern):
        """`pattern` repeats through the section, a character a step: X loud, x soft, . silent."""
        pattern = pattern.replace(" ", "")
        for step in range(self.length - self.section_start):
            if velocity := {"X": 88, "x": 62, ".": 0}[pattern[step % len(pattern)]]:
                self._add(player, step, 1, key, velocity)

    def record(self):
        stems = []
        for player, seat in self.seats.items():
            take = band.play(seat.program, self.notes[player], self._seconds_at).mean(axis=1)
            dry = dsp.pan(take[dsp.samples(SLOW_SPEAKERS.get(seat.program, 0)) :], seat.place)
            stems.append((0, dsp.at_loudness(dsp.reverb(dry, 1.5, seat.room), LUFS + seat.level)))
        loop = dsp.wrap(dsp.mix(*stems), self._seconds_at(self.length))
        return dsp.at_loudness(dsp.band(loop, 45, 11000), LUFS)

    def _add(self, player, step, length, key, velocity):
        self.notes[player].append(Note(self.section_start + step, length, key, velocity + self.rng.normal(0, 3)))

    def _every_bar(self, pattern):
        return [(bar * self.steps_in_bar, entry) for bar in range(len(self.bars)) for entry in pattern]

    def _chord(self, step):
        """The pitch classes of the chord at a step of this section, root first."""
        bar, within = divmod(step, self.steps_in_bar)
        names = self.bars[bar].split("/")
        name = names[within * len(names) // self.steps_in_bar]
        root = name.rstrip("m7")
        return [(dsp.key_of(root + "0") + interval) % 12 for interval in CHORD_SHAPES[name[len(root) :]]]

    def _voicing(self, step, lowest):
        floor = dsp.key_of(lowest)
        return sorted(floor + (pitch - floor) % 12 for pitch in self._chord(step))

    def _seconds_at(self, step):
        beat, within = divmod(step, 2)
        return (beat + np.interp(within, [0, 1, 2], [0, self.swing, 1])) * 60 / self.tempo


# "Ribbon Skip", in C major.

SKIP_OPENING = """E5 G5 r G5 A5 G5 E5 C5 | E5:2 A5:2 E5:3 r | F5 A5 r A5 C6 A5 F5 E5 | D5:2 G5:2 D5:3 r |
                  E5 G5 r G5 A5 G5 E5 G5 | C6:2 A5 F5 Ab5:2 G5 F5 |"""
SKIP_ANSWER = """C5:4 G4:4 | A4:4 r C5 B4 G4 | A4:4 C5:4 | B4:4 r G4 A4 B4 | C5:4 Bb4:4 | A4:4 C5:4 |"""
SKIP_QUESTION = Section(
    chords="C Am F G C/C7 F/Fm C/A7 D7/G7",
    melody=SKIP_OPENING + "E5:2 G5 E5 C#5:2 E5 A5 | F#5:2 A5 F#5 G5:2 r:2",
    answer=SKIP_ANSWER + "G4:4 A4:4 | C5:4 B4:2 G4:2",
)
SKIP_HOME = Section(
    chords="C Am F G C/C7 F/Fm C/G7 C",
    melody=SKIP_OPENING + "E5 G5 E5 C5 D5 F5 D5 B4 | C5:2 E5 G5 C6:2 r:2",
    answer=SKIP_ANSWER + "G4:4 F4:4 | E4:2 G4:2 E4:2 r:2",
)
SKIP_BRIDGE = Section(
    chords="F G Em Am Dm Em/Am D7 G7",
    melody="""A5:3 G5 F5:2 A5:2 | B5:3 A5 G5:2 D5:2 | G5:3 F5 E5:2 G5:2 | A5:2 B5 C6:3 r:2 |
              D6:3 C6 A5:2 F5:2 | G5:2 B5:2 C6:2 E5:2 | F#5:2 A5:2 D6:2 C6:2 | B5 r G5 r F5 r D5 r""",
    answer="""r:2 C6:2 r:4 | r:2 D6:2 r:4 | r:2 B5:2 r:4 | r:5 E6 C6 A5 |
              r:2 F6:2 r:4 | r:8 | r:8 | r D6 r B5 r G5 r B5""",
)


def ribbon_skip(rng):
    """A swung skipping tune: marimba and flute over a strummed guitar."""
    song = Arrangement(
        rng, tempo=120, steps_in_bar=8, swing=0.6,
        marimba=Seat(band.MARIMBA, 0, -0.1),
        flute=Seat(band.FLUTE, -0.5, 0.1, room=0.35),
        bells=Seat(band.GLOCKENSPIEL, -9, 0.35, room=0.4),
        clarinet=Seat(band.CLARINET, -7.5, 0.3),
        guitar=Seat(band.GUITAR, -5, -0.35),
        strings=Seat(band.STRINGS, -10, 0.2, room=0.5),
        bass=Seat(band.BASS, -4.5, 0, room=0.03),
        drums=Seat(band.DRUMS, -12, 0, room=0.15),
        shaker=Seat(band.DRUMS, -19, 0.45, room=0.1),
    )

    def verse(section, backbeat):
        song.begin(section)
        song.sing("marimba", section.melody)
        song.strum("guitar", "G3", (0, 2, 72), (2, 1, 84), (3, 1, 62), (5, 1, 68), (6, 1, 84), (7, 1, 60))
        song.bass("bass", (0, 3, 0), (4, 2, 7), (6, 1, 0))
        song.beat("drums", band.KICK, "x...x...")
        song.beat("drums", backbeat, "..x...x. ..x...x. ..x...x. ..x..xx.")
        song.beat("shaker", band.SHAKER, "Xx")

    def bridge():
        song.begin(SKIP_BRIDGE)
        song.sing("flute", SKIP_BRIDGE.melody)
        song.sing("bells", SKIP_BRIDGE.answer)
        song.ripple("guitar", "G3", 0, 1, 2, 3, 4, 3, 2, 1)
        song.strum("strings", "C4", (0, 4, 70), (4, 4, 66), spread=0)
        song.bass("bass", (0, 3, 0), (3, 1, 0), (4, 4, 7))
        song.beat("drums", band.HIGH_BLOCK, "..x..... ..x..x..")
        song.beat("drums", band.LOW_BLOCK, "......x.")
        song.beat("shaker", band.SHAKER, "x.xx")

    verse(SKIP_QUESTION, band.SIDE_STICK)
    verse(SKIP_HOME, band.SIDE_STICK)
    song.sing("clarinet", SKIP_HOME.answer)
    bridge()
    verse(SKIP_HOME, band.CLAP)
    song.sing("bells", SKIP_HOME.melody, velocity=72)
    song.sing("clarinet", SKIP_HOME.answer)
    return song.record()


# "Looking-Glass Waltz", in F major.

WALTZ_THEME = Section(
    chords="F Am7 Bb F Gm Gm7 C C7 F F7 Bb Bbm F C7 F F",
    melody="""C5:2 F5:2 A5:2 | C6:3 A5 G5 A5 | F5:2 D5:2 F5:2 | C5:4 r:2 |
              D5:2 G5:2 Bb5:2 | D6:3 Bb5 A5 Bb5 | G5:2 E5:2 G5:2 | C5:2 D5:2 E5:2 |
              F5:2 A5:2 C6:2 | Eb6:3 D6 C6:2 | D6:2 Bb5:2 F5:2 | Db6:3 C6 Bb5:2 |
              A5:2 C6 A5 F5:2 | G5:2 Bb5 G5 E5:2 | F5:6 | r:6""",
    answer="""A4:6 | G4:4 E4:2 | D4:2 F4:2 Bb4:2 | A4:2 G4 A4 F4:2 |
              Bb4:6 | F4:4 G4:2 | E4:2 G4:2 C5:2 | Bb4:6 |
              A4:6 | C5:3 Bb4 A4:2 | Bb4:6 | F4:4 Db5:2 |
              C5:6 | Bb4:6 | A4:2 C5 Bb4 A4 G4 | F4:4 r:2""",
)
WALTZ_FILLS = """r:6 | r:6 | r:6 | r:2 A5 C6 F6:2 | r:6 | r:6 | r:6 | r:6 |
                 r:6 | r:6 | r:6 | r:6 | r:6 | r:6 | r:2 A5 C6 F6:2 | C6:2 A5:2 G5:2"""
WALTZ_TIPTOE = Section(
    chords="Dm Am Bb F Gm A7 Dm D7 Gm C7 Am Dm G7 G7 C C7",
    melody="""A4 D5 F5 D5 A5:2 | G5 r E5 r C5:2 | Bb4 D5 F5 D5 Bb5:2 | A5 r F5 r C5:2 |
              Bb4 D5 G5 A5 Bb5:2 | A5:2 G5 E5 C#5:2 | D5:2 F5:2 A5:2 | F#5:4 r:2 |
              G5 A5 Bb5:2 G5:2 | E5 F5 G5:2 C5:2 | E5 G5 A5:2 C6:2 | A5:2 F5:2 D5:2 |
              B4 D5 F5:2 A5:2 | G5:3 F5 D5:2 | E5:2 G5:2 C6:2 | Bb5:2 G5:2 E5:2""",
    answer="""r:6 | r:4 A5 C6 | r:6 | r:4 A5 C6 | r:6 | r:6 | r:6 | r:2 A5 C6 D6:2 |
              r:4 D6:2 | r:4 C6:2 | r:4 E6:2 | r:4 A5:2 | r:6 | r:2 B5:2 D6:2 | r:6 | r:6""",
)


def looking_glass_waltz(rng):
    """Plays under every activity, so it is long and gentle and leaves room for the voice."""
    song = Arrangement(
        rng, tempo=147, steps_in_bar=6, swing=0.5,
        celesta=Seat(band.CELESTA, 0, 0.1, room=0.35),
        flute=Seat(band.FLUTE, -1, -0.1, room=0.35),
        marimba=Seat(band.MARIMBA, 0, -0.1),
        bells=Seat(band.GLOCKENSPIEL, -9, 0.4, room=0.4),
        clarinet=Seat(band.CLARINET, -7.5, 0.3),
        pizzicato=Seat(band.PIZZICATO, -6.5, -0.35, room=0.3),
        harp=Seat(band.HARP, -6.5, 0.35, room=0.35),
        strings=Seat(band.STRINGS, -11, -0.2, room=0.5),
        bass=Seat(band.BASS, -5, 0, room=0.03),
        drums=Seat(band.DRUMS, -18, 0.2, room=0.2),
    )

    def section(part, lead):
        song.begin(part)
        song.sing(lead, part.melody)
        song.bass("bass", (0, 4, 0))
        song.beat("drums", band.SHAKER, "..X.x. ..X.xx")
        song.beat("drums", band.TRIANGLE, "x" + "." * 47)

    def pah_pah():
        song.strum("pizzicato", "A3", (2, 1, 78), (4, 1, 68), spread=0)

    section(WALTZ_THEME, "celesta")
    pah_pah()
    song.sing("bells", WALTZ_FILLS)

    section(WALTZ_THEME, "flute")
    song.ripple("harp", "F3", 0, 1, 2, 3, 4, 2)
    song.sing("clarinet", WALTZ_THEME.answer)

    section(WALTZ_TIPTOE, "marimba")
    pah_pah()
    song.sing("bells", WALTZ_TIPTOE.answer)
    song.beat("drums", band.LOW_BLOCK, "x..... ......")
    song.beat("drums", band.HIGH_BLOCK, "...... ..x.x.")

    section(WALTZ_THEME, "celesta")
    pah_pah()
    song.sing("clarinet", WALTZ_THEME.answer)
    song.ripple("harp", "F3", 0, 1, 2, 3, 4, 2)
    song.strum("strings", "C4", (0, 6, 66), spread=0)
    return song.record()


TUNES = {"main screen.mp3": ribbon_skip, "level screen.mp3": looking_glass_waltz}
