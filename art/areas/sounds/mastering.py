"""Turns recipes into sounds of even loudness, to be played once or round and round."""

from itertools import accumulate
from math import sqrt
from operator import sub

from art.pipeline import Sound

from .synth import count, mix, scaled, shaped

# Decibels below full scale, over a sound's loudest moment. They leave room for several sounds at once.
GENTLE, NORMAL, PROUD = -23, -19, -17
LOOP = -24
MOMENT = .1
HIGHEST_PEAK = .5


def one_shots(table):
    """A Sound for each row of path: (loudness, recipe, arguments of the recipe...)."""
    return (Sound(path, render_once, *row) for path, row in table.items())


def loops(table):
    """A Sound for each row of path: (seconds, recipe).

    What recipe(seconds) yields beyond that time is laid over the start. A tone joins itself if it makes
    whole waves in that time.
    """
    return (Sound(path, render_loop, *row) for path, row in table.items())


def render_once(loudness, recipe, *arguments):
    return _levelled(shaped(recipe(*arguments)), loudness)


def render_loop(seconds, recipe):
    samples, length = recipe(seconds), count(seconds)
    return _levelled(mix([0] * length, samples[:length], samples[length:]), LOOP)


def _levelled(samples, decibels):
    window = count(MOMENT)
    energy = list(accumulate((sample * sample for sample in samples + [0] * window), initial=0))
    loudest = sqrt(max(map(sub, energy[window:], energy)) / window)
    return scaled(samples, min(10 ** (decibels / 20) / loudest, HIGHEST_PEAK / max(map(abs, samples))))
