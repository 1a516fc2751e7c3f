"""The office worker: a side parting, a blue suit, a red tie and a briefcase."""

from art.kit import palette as c
from art.kit.svg import circle, curve, mirrored, path, rect, rounded_outline

from ..head import HUMAN_NOSE, hairdo, human_ears
from ..patient import Outfit, Patient
from ..strokes import flat, solid

SUIT = "#5B8DEF"

HAIR = hairdo(
    "M-100 10C-114-30-112-72-82-92C-80-108-66-112-56-106C-30-126 22-124 52-110C94-96 116-62 106-16"
    "L100 10Q92 8 90-8Q88-30 80-50C66-48 58-52 52-58C20-42-22-50-48-72C-56-58-68-52-80-50"
    "Q-88-30-90-8Q-92 8-100 10Z", c.HAIR,
    curve("M-48-72Q-56-86-56-102M52-58Q30-64 14-76", c.shade(c.HAIR, 0.4), 2.6),
    curve("M-30-103Q8-112 44-99M58-92L65-87M-92-56Q-88-72-76-80", "#A9734F", 6))

JACKET = (path("M-26 80H26L0 168Z", c.WHITE)
          + path("M-5 108H5L10 144L0 157L-10 144Z", c.RED) + path("M-8 96H8L5 109H-5Z", c.RED)
          + mirrored(path("M-26 82L-38 114L-26 119L-30 128L0 168Z", c.shade(SUIT, 0.16)))
          + curve("M0 168V201") + circle(8, 178, 3, c.GOLD, None)
          + flat("M28 146L34 136L39 142L45 138V146Z", c.WHITE))

BRIEFCASE = solid(rounded_outline(-30, 12, 62, 44, 7), "#B5764A", curve("M-30 30H32"),
                  rect(-5, 25, 12, 11, c.GOLD, 3))

OFFICE_WORKER = Patient(
    1, "shangban", skin=c.SKIN, iris="#96603F", brows=c.HAIR, backdrop="#BFE9FF", nose=HUMAN_NOSE, hair=HAIR,
    behind=human_ears(c.SKIN), outfit=Outfit(SUIT, JACKET, SUIT, c.NAVY, "#8A5A44", BRIEFCASE))
