"""The clinic's tune: a skipping verse, a sung bridge and the verse again with bells."""

from art.pipeline import Sound

from .midi import DRUM_CHANNEL, Instrument, Note, midi_file
from .synth import key_of

TEMPO = 120
BEATS_PER_BAR = 4
SWING = .6  # where in its beat an off-beat falls
LEGATO = .9
PEAK_DECIBELS = -16
OCTAVE = 12

MARIMBA = Instrument(0, 12, 60)
FLUTE = Instrument(1, 73, 68)
BELLS = Instrument(2, 8, 84)
GUITAR = Instrument(3, 24, 42)
BASS = Instrument(4, 32, 64)
DRUMS = Instrument(DRUM_CHANNEL, 0, 64)
SHAKER, WOOD_BLOCK = 70, 77

# Root and fifth for the bass, then the guitar's notes.
CHORDS = {
    "C": "C3 G2 G3 C4 E4",
    "D": "D3 A2 A3 D4 F#4",
    "Dm": "D3 A2 A3 D4 F4",
    "Em": "E3 B2 G3 B3 E4",
    "F": "F2 C3 A3 C4 F4",
    "G": "G2 D3 G3 B3 D4",
    "Am": "A2 E3 A3 C4 E4",
}

# A bar is its two chords and eight half beats of melody, in which "-" holds a note and "." is a rest.
VERSE = (
    ("C  C ", "E5 G5 .  E5 C5 -  D5 E5"),
    ("Am Am", "A5 -  G5 E5 C5 -  .  . "),
    ("F  F ", "F5 A5 .  F5 C5 -  D5 F5"),
    ("G  G ", "G5 -  F5 E5 D5 -  .  G4"),
    ("C  C ", "E5 G5 .  E5 C5 -  D5 E5"),
    ("Am Am", "A5 -  B5 C6 A5 -  E5 . "),
    ("Dm G ", "F5 A5 F5 D5 G5 -  B4 D5"),
    ("C  C ", "C5 -  E5 -  C5 -  .  . "),
)
BRIDGE = (
    ("F  F ", "A4 -  C5 -  F5 -  -  E5"),
    ("G  G ", "D5 -  B4 -  G5 -  -  F5"),
    ("Em Em", "E5 -  B4 -  E5 F5 G5 - "),
    ("Am Am", "C5 -  E5 -  A5 -  -  . "),
    ("Dm Dm", "F5 E5 D5 -  A5 -  F5 - "),
    ("Em Em", "G5 F5 E5 -  B5 -  G5 - "),
    ("D  D ", "A5 -  F#5 - D5 E5 F#5 A5"),
    ("G  G ", "G5 -  -  -  .  F5 E5 D5"),
)

# Each section with those who play its melody: (instrument, semitones up, velocity).
FORM = (
    (VERSE, ((MARIMBA, 0, 96),)),
    (BRIDGE, ((FLUTE, 0, 70),)),
    (VERSE, ((MARIMBA, 0, 88), (BELLS, OCTAVE, 52))),
)
BARS = [(chords, melody, players) for section, players in FORM for chords, melody in section]

# The recording starts this many bars before the tune's end and is cut afterwards, so that the first beat
# carries the echo of the last.
RUN_UP_BARS = 2


def swung(half_beat):
    return half_beat // 2 + half_beat % 2 * SWING


def melody_notes(melody, players):
    steps = melody.split()
    changes = [index for index, step in enumerate(steps) if step != "-"]
    for start, end in zip(changes, changes[1:] + [len(steps)]):
        if steps[start] != ".":
            for instrument, shift, velocity in players:
                yield Note(instrument, swung(start), (swung(end) - swung(start)) * LEGATO,
                           key_of(steps[start]) + shift, velocity - 8 * (start % 2))


def backing_notes(chords):
    """Bass on the strong beats and a strum on the weak ones."""
    names = chords.split()
    for beat, name in zip((0, 2), names):
        root, fifth, *strings = map(key_of, CHORDS[name].split())
        yield Note(BASS, beat, LEGATO, fifth if beat and name == names[0] else root, 68)
        for index, key in enumerate(strings):
            yield Note(GUITAR, beat + 1 + index * .02, .45, key, 62)
            yield Note(GUITAR, beat + 1 + SWING, .2, key, 44)


def drum_notes():
    for half_beat in range(2 * BEATS_PER_BAR):
        yield Note(DRUMS, swung(half_beat), .1, SHAKER, 30 if half_beat % 2 else 40)
    yield Note(DRUMS, 3, .1, WOOD_BLOCK, 42)


def score():
    bars = BARS[-RUN_UP_BARS:] + BARS + BARS[:1]
    return midi_file([note._replace(beat=note.beat + number * BEATS_PER_BAR)
                      for number, (chords, melody, players) in enumerate(bars)
                      for note in (*melody_notes(melody, players), *backing_notes(chords), *drum_notes())],
                     TEMPO)


def resources():
    bar_seconds = BEATS_PER_BAR * 60 / TEMPO
    cut = f"trim {RUN_UP_BARS * bar_seconds} {len(BARS) * bar_seconds}"
    yield Sound("sound/bg.mp3", score, effects=f"highpass 50 {cut} gain -n {PEAK_DECIBELS}")
