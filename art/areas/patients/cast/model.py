"""The model: long golden waves, lipstick, pearls and a pink dress."""

from art.kit import palette as c
from art.kit.shapes import heart, sparkles
from art.kit.svg import circle, curve, group, mirrored, path

from ..head import HUMAN_NOSE, hairdo, human_ears
from ..patient import Outfit, Patient
from ..strokes import flat, flower, shine, solid, spot, symmetric

SKIN = "#FFE2CE"
BLONDE = "#FFCB57"
STRAND = "#E39A2B"

WAVES = solid(
    symmetric("M0-108C70-112 116-74 116-14C116 14 128 30 124 58C121 80 134 96 126 120C118 146 88 152 72 138"
              "Q40 146 0 140"), c.mix(BLONDE, STRAND, 0.35),
    spot(0, 96, 82, 56, STRAND),
    mirrored(curve("M-112 46C-106 74-122 92-110 118Q-104 130-92 130", STRAND, 3)))

FRINGE = hairdo(
    "M-103 18C-126-50-92-118-8-115Q16-117 30-111C92-112 124-50 103 18C92-2 92-24 80-42C62-48 42-60 32-78"
    "C10-52-40-46-80-42C-92-24-92-2-103 18Z", BLONDE,
    curve("M32-78Q36-94 30-111M10-84Q-20-62-62-60M52-82Q66-64 86-58", STRAND, 2.6),
    shine("M-84-70Q-62-98-22-101M-8-102H0", 6, 0.65))

EARRINGS = mirrored(circle(-108, 36, 3.5, c.GOLD), circle(-108, 47, 7, c.MINT), spot(-110, 45, 2, 2, c.WHITE))
PEARLS = group(circle(x, 112 - x * x / 48, 4.6, c.WHITE, width=1.4) for x in (-24, 24, -17, 17, -9, 9, 0))
BODICE = (path("M-60 70H60V118Q30 112 0 128Q-30 112-60 118Z", SKIN) + PEARLS)
SKIRT = (solid(symmetric("M0 156L59 156Q76 178 80 202Q68 216 52 208Q40 221 25 212Q12 222 0 216"), c.PINK,
               mirrored(curve("M44 176Q51 192 52 208M21 180L25 212", c.GUM, 2.4)),
               sparkles([(-38, 196, 5), (4, 200, 5), (64, 194, 5)]))
         + path(symmetric("M0 154Q34 154 59 149L62 160Q34 166 0 166"), c.GOLD)
         + group(heart(c.WHITE), at=(0, 160), scale=0.28))
HANDBAG = (curve("M-13 24C-13-6 15-6 15 24", c.AMBER, 4)
           + solid("M-18 20H20L26 46Q27 54 18 54H-16Q-25 54-24 46Z", c.VIOLET,
                   flat("M-22 20H24Q22 38 1 38Q-20 38-22 20Z", c.tint(c.VIOLET)), circle(1, 38, 4, c.GOLD)))

MODEL = Patient(
    2, "mote", skin=SKIN, iris="#3FA9DC", brows="#C98A35", backdrop="#E3D0FF", lips="#F2557E", lashes=True,
    brow_width=3.6, nose=group(HUMAN_NOSE, at=(0, 5), scale=0.8), markings=spot(70, 16, 1.8, 1.8, c.HAIR),
    hair=FRINGE + group(flower(16, c.ROSE, c.LEMON), at=(88, -44)) + EARRINGS, behind=human_ears(SKIN),
    drape=WAVES, outfit=Outfit(c.ROSE, BODICE, SKIN, SKIN, "#F2557E", HANDBAG, skirt=SKIRT))
