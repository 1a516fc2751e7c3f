"""The dog: a puppy with floppy ears, an eye patch, a neckerchief and a bone."""

from art.kit import palette as c
from art.kit.svg import group, path

from ..patient import Flap, Outfit, Patient
from ..strokes import flat, limb, shine, solid, spot, symmetric

FUR = "#EBC08A"
BROWN = "#A0663F"
BLAZE = "#FFF9EF"

EAR = solid("M-50-94C-84-108-116-78-123-30C-128 4-122 30-106 30C-88 30-82 4-80-24C-78-52-70-78-50-94Z", BROWN,
            shine("M-108-44Q-102-72-84-84", 5, 0.25))
PATCHES = (spot(48, -4, 35, 38, "#C98E58")
           + flat(symmetric("M0-104L20-104C10-70 8-30 16 10L0 30"), BLAZE))
MUZZLE = (flat(symmetric("M0 2C18 2 18 24 36 28C66 38 66 72 48 96L0 100"), BLAZE),
          flat(symmetric("M0 2C18 2 18 22 38 26C90 36 104 70 104 116C104 180 60 210 0 210"), BLAZE))
NOSE = (path(symmetric("M0 10C12 10 19 13 17 20C15 27 6 32 0 32"), "#54394F")
        + spot(-5, 16, 6, 2.6, c.WHITE, 0.6))

DOTS = [spot(x, y, 2.8, 2.8, c.WHITE) for x, y in ((-24, 104), (-8, 112), (10, 106), (26, 102), (2, 126))]
COAT = (spot(0, 160, 35, 40, BLAZE) + spot(54, 166, 15, 18, BROWN)
        + solid("M-48 84H48Q40 116 0 140Q-40 116-48 84Z", c.RED, *DOTS))
TAIL = solid(limb([(-40, 180), (-92, 190), (-98, 146)], 13, 7), BROWN, spot(-98, 144, 16, 16, BLAZE))
BONE = group(solid("M-22-6H22C24-20 44-16 36 0C44 16 24 20 22 6H-22C-24 20-44 16-36 0C-44-16-24-20-22-6Z",
                   c.PAPER), at=(4, 2), rotate=-62)

DOG = Patient(
    6, "gou", skin=FUR, iris="#9A6238", brows="#7E4D2E", backdrop="#D5EFB4", nose=NOSE, markings=PATCHES,
    muzzle=MUZZLE, hair=path("M-12-99Q-14-110-6-114Q-3-108 1-107Q5-115 13-114Q10-106 13-99", BLAZE),
    flap=Flap(EAR, (-64, -88), in_front=True), split_lip=True, fangs=True, hat_drop=7,
    outfit=Outfit(FUR, COAT, FUR, FUR, BLAZE, BONE, hands=BLAZE, tail=TAIL, bare=True))
