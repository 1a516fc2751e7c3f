"""The resource build: what it rebuilds, what it refuses and what it writes."""

import json
import math
import tempfile
import unittest
from pathlib import Path

from art.pipeline import BuildError, Layout, Particle, Picture, Skeleton, Sound, Timeline, node, sprite
from art.pipeline.build import build


def square(path, fill="red", side=8):
    return Picture(path, side, side, f'<rect width="{side}" height="{side}" fill="{fill}"/>')


def tone(step):
    return [math.sin(index * step) / 2 for index in range(4000)]


class PipelineTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.out = Path(folder.name)

    def read(self, path):
        return json.loads((self.out / path).read_text())

    def test_rebuilds_only_what_changed_and_removes_what_is_gone(self):
        def resources(fill, step):
            return [Layout("a.csb", node().add(sprite(square("a.png", fill)))), Sound("a.mp3", tone, step)]

        self.assertEqual(len(build(resources("red", 0.1) + [square("old.png")], self.out)), 4)
        self.assertEqual(build(resources("red", 0.1), self.out, partial=True), [])
        self.assertTrue((self.out / "old.png").exists())
        self.assertEqual(build(resources("blue", 0.1), self.out), ["a.png"])
        self.assertFalse((self.out / "old.png").exists())
        (self.out / "a.csb").unlink()
        self.assertEqual(build(resources("blue", 0.2), self.out), ["a.csb", "a.mp3"])

    def test_mistakes_fail_the_build_by_name_every_time(self):
        face = sprite(square("a.png"), "face")
        cases = {
            "a.csb names gone.png": [Layout("a.csb", node().add(sprite("gone.png")))],
            "b.csb names gone.png": [Layout("b.csb", node().add(face),
                                            Timeline().picture(face, {0: "gone.png"}))],
            "a.plist names gone.png": [Particle("a.plist", "gone.png")],
            "a.png is made twice": [square("a.png"), square("a.png", "blue")],
            "c.csb: .*'face'": [Layout("c.csb", node(), Timeline().opacity(face, {0: 0}))],
            "torn.png: rsvg": [Picture("torn.png", 4, 4, "<g>")],
        }
        for message, resources in list(cases.items()) * 2:
            with self.subTest(message), self.assertRaisesRegex(BuildError, message):
                build(resources, self.out)

    def test_tracks_tell_namesakes_apart_and_names_follow_the_search_paths(self):
        first, second = sprite("a.png", "tooth"), sprite("a.png", "tooth", at=(5, 5))
        timeline = Timeline().offset(second, {30: (0, 10), 0: (0, 0)})
        build([square("common/a.png"), Layout("a.csb", node().add(node().add(first), second), timeline)],
              self.out)
        track, = self.read("a.csb")["timeline"]["tracks"]
        self.assertEqual((track["node"], [key["value"] for key in track["keys"]]), (3, [[5, 5], [5, 15]]))

    def test_atlas_parts_do_not_touch(self):
        slots = [sprite(square(f"part{side}", side=side)) for side in (40, 7, 25, 12, 31, 9)]
        build([Skeleton("hand", node(children=slots), Timeline(1))], self.out)
        pixels = [(x + dx, y + dy) for x, y, w, h in self.read("Osteo/hand/hand_tex.json")["parts"].values()
                  for dx in range(w + 1) for dy in range(h + 1)]
        self.assertEqual(len(pixels), len(set(pixels)))
        self.assertTrue((self.out / "Osteo/hand/hand_tex.png").exists())
