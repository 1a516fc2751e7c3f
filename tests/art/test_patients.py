"""The patients' figures: the nodes and pictures that the game counts on, and the cropping behind them."""

import unittest

from art.areas.patients import bounds, chair, decoration, teeth, waiting_room
from art.areas.patients.cutout import Stage
from art.kit import svg

LAYOUTS = {resource.path: resource for module in (chair, decoration, waiting_room)
           for resource in module.resources()}
ITEMS = list(range(1, 9))


def find(layout, path):
    node = LAYOUTS[f"m_csb/{layout}.csb"].root
    for name in path.split("/"):
        node = next(child for child in node.children if child.name == name)
    return node


class Figures(unittest.TestCase):
    def test_every_departing_patient_can_wear_every_hat_and_pair_of_glasses(self):
        holders = {2: "ren/toufa", 6: "ren/toufa", 7: "ren", 8: "ren/toufa"}
        for patient in range(1, 9):
            for layer in ("maoziqian1", "maoziqian2", "yanjing"):
                with self.subTest(patient=patient, layer=layer):
                    path = f"{holders.get(patient, 'ren/toufa2')}/{layer}"
                    items = find(f"xuanze_{patient}_kaixin_animate", path).children
                    self.assertEqual([item.tag for item in items], ITEMS)
                    self.assertFalse(any(item.visible for item in items))

    def test_a_face_starts_with_an_unseen_tap_area_over_its_mouth(self):
        for patient in range(1, 9):
            for layout, face, (x, y) in (("zhiliao_renwu", "xiaozui", (340, 474)),
                                         ("zhuangshi_renwu", "xiao", (340, 383))):
                with self.subTest(patient=patient, face=face):
                    area = find(f"{layout}{patient}", face).children[0]
                    width, height = area.content["size"]
                    self.assertEqual((area.kind, area.children), ("node", []))
                    self.assertLess(abs(area.at[0] - x), width / 2)
                    self.assertLess(abs(area.at[1] - y), height / 2)

    def test_pictures_that_replace_each_other_on_the_teeth_have_one_size(self):
        sizes = {}
        for resource in teeth.resources():
            folder, name = resource.path.removesuffix(".png").split("/")[-2:]
            if folder not in ("m_csb", "ui"):
                tooth = name.rpartition("_")[2] if name.startswith("s_ys") else None
                sizes.setdefault((folder, tooth), set()).add(resource.size)
        self.assertEqual({slot: found for slot, found in sizes.items() if len(found) > 1}, {})


class Cropping(unittest.TestCase):
    def test_paths_are_measured_along_their_curves(self):
        for d, box in (("M0 0Q10 20 20 0", (0, 0, 20, 10)),
                       ("M5 5l10-10h5v20Z", (5, -5, 20, 15)),
                       (svg.oval_outline(10, 0, 30, 20), (-20, -20, 40, 20)),
                       (svg.rounded_outline(0, 0, 40, 20, 8), (0, 0, 40, 20))):
            with self.subTest(d):
                self.assertEqual(tuple(round(edge, 3) for edge in bounds.path_box(d)), box)

    def test_a_cut_out_holds_its_clipped_and_turned_drawing_with_an_unscaled_outline(self):
        bar = svg.clip("M-50-50H20V50H-50Z", svg.rect(0, 0, 100, 10, "#FFFFFF"))
        cutout = Stage((100, 200), scale=3, weight=6).cut("bar.png", svg.group(bar, rotate=90))
        for measured, expected in zip((*cutout.picture.size, *cutout.centre), (38, 65, 85, 171.5)):
            self.assertAlmostEqual(measured, expected, delta=1.5)
