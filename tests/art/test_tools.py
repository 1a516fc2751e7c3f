"""Tools in the hand and in the tray."""

import math
import unittest

from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import medicine_page, rinse_page, tray, variants

K = math.atan(math.pi / 4)

# The tool, the rotation of its dragged copy, and where the game works, from the picture's width and height.
IN_THE_HAND = (
    (tools.BRUSH, -45, lambda w, h: (-0.34 * w, -0.35 * h)),
    (tools.LOADED_BRUSH, 0, lambda w, h: (-0.34 * w, -0.35 * h)),
    (tools.NEEDLE, -45, lambda w, h: (-0.5 * K * h, 0.5 * K * h)),
    (tools.SWAB, 45, lambda w, h: (-0.38 * K * w, 0.38 * K * w)),
    (tools.MEDICINE_STICK, 45, lambda w, h: (-0.5 * w, 0)),
    (tools.MAGNIFIER.in_tray(), 0, lambda w, h: (0, 0.25 * h)),
    (tools.WATER_GUN, 0, lambda w, h: (-0.5 * w, 0.14 * h)),
    (tools.SUCTION, 0, lambda w, h: (0, 0.33 * h)),
    (tools.TWEEZERS, 0, lambda w, h: (-0.45 * w, -0.43 * h)),
    (tools.TOOTHBRUSHES_HELD[1], 45, lambda w, h: (-0.38 * K * w, 0.38 * K * w)),
    (tools.GERM_LAMP, 140, lambda w, h: (-0.5 * K * h, 0.5 * K * h)),
    (tools.DRILLS_PLACED[0], 0, lambda w, h: (-0.4 * w, -0.5 * h)),
    (tools.DRILLS_PLACED[1], 0, lambda w, h: (-0.5 * w, 0.06 * h)),
)


class ToolsTest(unittest.TestCase):
    def test_working_ends_lie_where_the_games_work(self):
        for tool, rotation, offset in IN_THE_HAND:
            with self.subTest(tool=tool.file):
                finger = tool.placed("", offset(*tool.size), rotation).at
                self.assertLess(math.hypot(*finger), 15)

    def test_each_tool_of_a_page_has_its_own_tag_and_shadow(self):
        layout = tray("t.csb", variants("damoqi", tools.DRILLS, 400), rinse_page(), medicine_page())
        for page in layout.root.children[-1].children:
            shadows = [each.tag for each in page.children if each.name == "yingzi"]
            held = [each for each in page.children if each.name != "yingzi"]
            self.assertEqual(shadows, [each.tag for each in held if each.opacity])
            self.assertEqual(len({each.tag for each in held}), len(held))
