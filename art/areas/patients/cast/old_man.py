"""The old man: a shiny bald head, a white moustache, a green cardigan and a cane."""

from art.kit import palette as c
from art.kit.svg import circle, curve, ellipse, group, mirrored, path, rect

from ..head import human_ears
from ..patient import Outfit, Patient
from ..strokes import bow, limb, puffs, shine, solid, spot

SKIN = "#FBD0AE"
WRINKLE = "#DD9C78"
SILVER = "#F7F5FB"
CARDIGAN = "#6CC58C"

TUFTS = mirrored(puffs(SILVER, (-88, -58, 15), (-101, -40, 17), (-103, -17, 15)))
WISPS = curve("M-2-102Q-10-112-18-111M3-102Q3-114 10-116M8-101Q16-109 23-107", width=2.2)
LINES = (curve("M-26-68Q0-75 26-68M-17-57Q0-62 17-57", WRINKLE, 2.6) + shine("M-58-76Q-44-90-24-92", 6, 0.7)
         + mirrored(curve("M-69 2L-77 0M-68 9L-75 12", WRINKLE, 2)))
BUSHY_BROW = "#B9B4C4"
MOUSTACHE = mirrored(solid("M0 26C-14 18-28 26-36 31Q-44 35-52 30C-50 48-14 52 0 37Z", SILVER,
                           curve("M-12 33Q-20 40-31 40", c.GREY, 1.8)))
NOSE = ellipse(0, 20, 13, 11, "#F7A98E") + spot(-4, 16, 4, 2.6, c.WHITE, 0.7)

KNIT = (path("M-28 80H28L0 146Z", c.CREAM)
        + curve("M-30 80L0 148L30 80M0 148V201", c.shade(CARDIGAN, 0.25), 6)
        + group(bow(c.ORANGE), at=(0, 106), scale=0.75)
        + circle(0, 158, 4, c.LEMON) + circle(0, 177, 4, c.LEMON)
        + mirrored(rect(-46, 160, 24, 20, c.tint(CARDIGAN, 0.3), 5)))
CANE = (solid(limb([(14, 0), (14, 73)], 4.5, 4.5), "#B5764A")
        + solid(limb([(14, 4), (16, -24), (-16, -24), (-14, -2)], 5, 5), "#B5764A"))

OLD_MAN = Patient(
    3, "laoren", skin=SKIN, iris="#6F8FA8", brows=BUSHY_BROW, brow_width=10, backdrop="#FFE9A8",
    nose=MOUSTACHE + NOSE, hair=TUFTS + WISPS, markings=LINES, behind=human_ears(SKIN),
    moustache=True, nose_lift=8, hat_drop=5,
    outfit=Outfit(CARDIGAN, KNIT, CARDIGAN, "#A98467", "#7C6A8C", CANE))
