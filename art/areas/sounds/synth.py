"""A small synthesiser. A sound is a list of samples; times are in seconds and pitches in hertz.

A contour is a number, or a sequence of values spread evenly over a sound and joined by straight lines.
"""

import random
from itertools import accumulate
from math import exp, pi, sin, tau
from operator import add, mul

from art.pipeline import SAMPLE_RATE

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CONCERT_KEY, CONCERT_PITCH = 69, 440
ATTACK, RELEASE = .003, .012  # the shortest edges that do not click
DECAY = 6  # a struck sound ends some 50 dB down

# The partials of struck things: (multiple of the pitch, level, share of the length).
GLASS = ((1, 1, 1), (2, .22, .6), (3, .07, .35))
WOOD = ((1, 1, 1), (4, .25, .25))
METAL = ((1, 1, 1), (1.5, .35, .6), (2.76, .2, .35))


def count(seconds):
    return round(seconds * SAMPLE_RATE)


def key_of(note):
    """The MIDI key of a note such as "C5" or "F#4"."""
    return 12 * (int(note[-1]) + 1) + SEMITONES[note[0]] + note.count("#")


def pitch_of(note):
    return CONCERT_PITCH * 2 ** ((key_of(note) - CONCERT_KEY) / 12)


def spread(contour, length):
    """A contour's value at each of `length` samples."""
    if isinstance(contour, (int, float)):
        return [contour] * length
    values = []
    for index, (start, end) in enumerate(zip(contour, contour[1:]), start=1):
        steps = length * index // (len(contour) - 1) - len(values)
        values += [start + (end - start) * step / steps for step in range(steps)]
    return values


def phases(seconds, pitch, vibrato=(0, 0)):
    """The angle of a wave at each sample. A vibrato is (hertz, share of the pitch)."""
    turn, (rate, depth) = tau / SAMPLE_RATE, vibrato
    return accumulate(turn * hertz * (1 + depth * sin(turn * rate * index))
                      for index, hertz in enumerate(spread(pitch, count(seconds))))


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """A steady wave with these levels of its harmonics."""
    angles = list(phases(seconds, pitch, vibrato))
    return mix(*([level * sin(number * angle) for angle in angles]
                 for number, level in enumerate(harmonics, start=1)))


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return [2 * draw() - 1 for _ in range(count(seconds))]


def band(samples, centre, sharpness):
    """Keeps what lies near a contour of up to 5 kHz; the sharper, the more it rings."""
    low = middle = 0
    kept = []
    for sample, hertz in zip(samples, spread(centre, len(samples))):
        step = 2 * sin(pi * hertz / SAMPLE_RATE)
        low += step * middle
        middle += step * (sample - low - middle / sharpness)
        kept.append(middle / sharpness)
    return kept


def hiss(seconds, centre, sharpness=1.5, seed=0):
    """Noise around a pitch, filtered twice so that no sharp top is left, and about as loud as a tone."""
    samples = band(band(noise(seconds, seed), centre, sharpness), centre, sharpness)
    return scaled(samples, 1.5 / max(map(abs, samples)))


def scaled(samples, level):
    return [sample * level for sample in samples]


def shaped(samples, loudness=1):
    """Follows a contour of loudness, and starts and ends without a click."""
    result = list(map(mul, samples, spread(loudness, len(samples))))
    for index, level in enumerate(spread((0, 1), count(ATTACK))):
        result[index] *= level
    for index, level in enumerate(spread((0, 1), count(RELEASE))):
        result[-1 - index] *= level
    return result


def struck(samples, level=1):
    """Dies away as something hit or plucked does."""
    rate = -DECAY / len(samples)
    return shaped([sample * exp(rate * index) for index, sample in enumerate(samples)], level)


def pulsing(samples, hertz, depth):
    turn = tau * hertz / SAMPLE_RATE
    return [sample * (1 - depth * (1 + sin(turn * index)) / 2) for index, sample in enumerate(samples)]


def at(seconds, samples):
    """Starts later, in a mix."""
    return [0] * count(seconds) + samples


def mix(*sounds):
    total = [0] * max(map(len, sounds))
    for sound in sounds:
        total[:len(sound)] = map(add, total, sound)
    return total


def bell(note, seconds=.5, partials=GLASS, level=1):
    step = tau * pitch_of(note) / SAMPLE_RATE
    return mix(*(struck([sin(step * multiple * index) for index in range(count(seconds * share))],
                        level * strength) for multiple, strength, share in partials))


def chime(notes, gap, seconds=.5, partials=GLASS, level=1):
    """Bells one after another; "." is a rest."""
    return mix(*(at(index * gap, bell(note, seconds, partials, level))
                 for index, note in enumerate(notes.split()) if note != "."))


def blip(seconds, pitch, level=1):
    """A struck tone that slides: rising it is a bubble, falling a thud."""
    return struck(tone(seconds, pitch, (1, .12)), level)


def whoosh(seconds, centre, level=1):
    return shaped(hiss(seconds, centre, 2), (0, .5 * level, level, .4 * level, 0))


def scatter(seconds, times, make, seed=0):
    """The results of make(random) at uneven moments, one in each equal share of the time."""
    chance = random.Random(seed)
    total = [0] * count(seconds)
    for index in range(times):
        start, sound = count((index + chance.random()) * seconds / times), make(chance)
        total += [0] * (start + len(sound) - len(total))
        total[start:start + len(sound)] = map(add, total[start:start + len(sound)], sound)
    return total


def bubbles(seconds, times, low, high, level=1):
    def bubble(chance):
        pitch = chance.uniform(low, high)
        return blip(chance.uniform(.06, .12), (pitch, pitch * 1.9), level * chance.uniform(.5, 1))

    return scatter(seconds, times, bubble)
