"""What the games rely on in every mouth."""

import itertools
import unittest

from art.areas.mouths.layouts import mouth_root
from art.areas.mouths.mouth import MOUTHS
from art.areas.mouths.pieces import SMALLEST_TARGET

# The groups whose children a tool must reach. The first few are on show before their game starts.
MARKERS = ("huangya/tuliao", "yafeng", "quchi", "duanlie/damo", "queya", "yazhouyan/nongpao", "nongbaoxijun",
           "jishengchong")
TARGETS = MARKERS + ("yachi/ya", "huangya/liewen", "yagou/liewen", "yajieshi/liehen", "duanlie/tianchong",
                     "duanlie_dian", "yazhouyan/shangkou", "zouxing/tiesi", "xue")


def children(root, path):
    for name in path.split("/"):
        root = next(child for child in root.children if child.name == name)
    return root.children


def tags(root, path):
    return [child.tag for child in children(root, path)]


def size_of(node):
    return node.content["picture"].size if "picture" in node.content else node.content["size"]


class MouthsTest(unittest.TestCase):
    roots = {mouth.name: mouth_root(mouth) for mouth in MOUTHS}

    def test_targets_are_big_enough_and_told_apart_by_tag(self):
        for (name, root), path in itertools.product(self.roots.items(), TARGETS):
            with self.subTest(mouth=name, group=path):
                targets = children(root, path)
                self.assertEqual(len(set(tags(root, path))), len(targets))
                self.assertGreaterEqual(min(min(size_of(each)) * each.scale
                                            for each in targets),
                                        SMALLEST_TARGET)

    def test_no_two_illnesses_mark_the_same_spot(self):
        for name, root in self.roots.items():
            for one, other in itertools.combinations(MARKERS, 2):
                for a, b in itertools.product(children(root, one), children(root, other)):
                    with self.subTest(mouth=name, groups=(one, other), tags=(a.tag, b.tag)):
                        self.assertGreater(max(abs(a.at[0] - b.at[0]), abs(a.at[1] - b.at[1])),
                                           SMALLEST_TARGET / 2)

    def test_pieces_are_paired_by_tag(self):
        for name, root in self.roots.items():
            with self.subTest(mouth=name):
                broken, missing = tags(root, "duanlie/duanlie"), tags(root, "queya")
                self.assertEqual(tags(root, "duanlie/damo"), broken)
                self.assertFalse(set(broken) & set(missing))
                self.assertLessEqual({*broken, *missing}, set(tags(root, "yachi/ya")))
                self.assertEqual(tags(root, "duanlie_dian"), list(range(1, 5 * len(broken) + 1)))
                self.assertEqual(tags(root, "yazhouyan/shangkou"), tags(root, "yazhouyan/nongpao"))
