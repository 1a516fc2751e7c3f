"""The game's sounds, measured after encoding and decoding."""

import array
import math
import subprocess
import tempfile
import unittest
import wave
from pathlib import Path

from art.areas.sounds.mastering import render_loop
from art.pipeline import SAMPLE_RATE
from art.pipeline.build import build, discover

MUSIC = "sound/bg.mp3"
MOMENT = SAMPLE_RATE // 10
SEAM = SAMPLE_RATE // 100


def decode(file):
    """The first channel, without the padding that the encoder added."""
    target = file.with_suffix(".wav")
    subprocess.run(["lame", "--quiet", "--decode", file, target], check=True)
    with wave.open(str(target)) as recording:
        return array.array("h", recording.readframes(recording.getnframes()))[::recording.getnchannels()]


def decibels(level):
    return 20 * math.log10(max(level, 1) / 32768)


def peak(samples):
    return decibels(max(map(abs, samples)))


def loudness(samples):
    """Of the loudest tenth of a second."""
    return decibels(max(math.hypot(*samples[start:start + MOMENT]) / math.sqrt(MOMENT)
                        for start in range(0, len(samples), MOMENT // 2)))


def largest_step(samples):
    return max(abs(after - before) for before, after in zip(samples, samples[1:]))


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        out = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        sounds = list(discover("areas.sounds"))
        build(sounds, out)
        cls.music = decode(out / MUSIC)
        cls.effects = {sound.path: decode(out / sound.path) for sound in sounds if sound.path != MUSIC}
        cls.loops = {sound.path: sound.recipe.args[0] for sound in sounds if sound.recipe.func is render_loop}

    def test_effects_are_short_evenly_loud_and_leave_room_for_each_other(self):
        for path, samples in self.effects.items():
            with self.subTest(path):
                self.assertLess(len(samples), 2.5 * SAMPLE_RATE)
                self.assertLess(peak(samples), -5)
                self.assertAlmostEqual(loudness(samples), -21, delta=4.5)

    def test_one_shots_answer_at_once_and_end_in_silence(self):
        for path in self.effects.keys() - self.loops:
            with self.subTest(path):
                self.assertGreater(peak(self.effects[path][:MOMENT]), -30)
                self.assertLess(peak(self.effects[path][-10:]), -45)

    def test_loops_keep_their_length_and_join_without_a_click(self):
        self.assertTrue(self.loops)
        for path, seconds in self.loops.items():
            self.assertEqual(len(self.effects[path]), round(seconds * SAMPLE_RATE), path)
        for path, samples in [(MUSIC, self.music)] + [(path, self.effects[path]) for path in self.loops]:
            with self.subTest(path):
                nearby = max(largest_step(samples[-SEAM:]), largest_step(samples[:SEAM]))
                self.assertLessEqual(abs(samples[0] - samples[-1]), 1.2 * nearby)

    def test_the_music_is_long_never_pauses_and_sits_under_the_effects(self):
        self.assertGreaterEqual(len(self.music), 30 * SAMPLE_RATE)
        self.assertLess(loudness(self.music), min(map(loudness, self.effects.values())))
        for start in range(0, len(self.music), SAMPLE_RATE):
            self.assertGreater(loudness(self.music[start:start + SAMPLE_RATE]), -36)
