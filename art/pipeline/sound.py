"""Sounds: recipes that run only when they have changed, encoded as MP3."""

import array
import functools
import hashlib
import pickle
import sys
import tempfile
import wave
from pathlib import Path

from .resource import BuildError, Resource, run_tool

SAMPLE_RATE = 44100
FULL_SCALE = 32767
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


class Sound(Resource):
    """An MP3 of render(*arguments, **keywords), passed through the sox `effects` if there are any.

    render is a module-level function that returns mono samples from -1 to 1 at SAMPLE_RATE, or the bytes of
    a WAV or MIDI file. It runs again when its arguments or any source file of its package change.
    """

    def __init__(self, path, render, *arguments, effects="", **keywords):
        super().__init__(path)
        self.recipe = functools.partial(render, *arguments, **keywords)
        self.effects = effects

    def source(self):
        try:
            recipe = pickle.dumps((self.recipe, self.effects))
        except (pickle.PicklingError, AttributeError, TypeError) as error:
            raise BuildError(f"a recipe is a module-level function with plain arguments ({error})") from None
        return recipe + _package_digest(Path(sys.modules[self.recipe.func.__module__].__file__).parent)

    def write(self, target):
        with tempfile.TemporaryDirectory() as folder:
            recording = Path(folder, "dry.wav")
            _record(self.recipe(), recording)
            if self.effects:
                dry, recording = recording, Path(folder, "wet.wav")
                run_tool("sox", "-R", dry, recording, *self.effects.split())
            run_tool("lame", "--quiet", "-V", "4", recording, target)


@functools.cache
def _package_digest(folder):
    return hashlib.sha1(b"".join(file.read_bytes() for file in sorted(folder.rglob("*.py")))).digest()


def _record(rendered, target):
    if not isinstance(rendered, (bytes, bytearray)):
        _write_samples(rendered, target)
    elif rendered.startswith(b"MThd"):
        score = target.with_suffix(".mid")
        score.write_bytes(rendered)
        run_tool("fluidsynth", "-niq", "-r", SAMPLE_RATE, "-F", target, SOUND_FONT, score)
    else:
        target.write_bytes(rendered)


def _write_samples(samples, target):
    levels = array.array("h", (round(max(-1, min(1, sample)) * FULL_SCALE) for sample in samples))
    with wave.open(str(target), "wb") as file:
        file.setparams((1, levels.itemsize, SAMPLE_RATE, 0, "NONE", ""))
        file.writeframes(levels.tobytes())
