"""The cow: patches, little horns, a big pink muzzle, a bell and a bottle of milk."""

from art.kit import palette as c
from art.kit.svg import circle, group, mirrored, path, rect

from ..patient import Flap, Outfit, Patient
from ..strokes import collar, flat, limb, puffs, shine, solid, spot, symmetric

HIDE = "#FFFDF7"
PATCH = "#7D6C8D"
SNOUT = "#FFC0CB"

EAR = solid("M-84-56C-100-72-124-70-136-54C-128-30-104-24-88-32Z", PATCH,
            flat("M-94-50C-104-60-116-59-124-52C-118-40-104-36-94-40Z", c.GUM))
HORNS = mirrored(solid("M-74-72C-98-84-102-110-92-128Q-88-132-85-126C-80-108-68-100-50-92Z", c.LEMON,
                       shine("M-90-108Q-88-96-80-88", 3)))
PATCHES = (flat("M110-60C90-100 40-96 32-66C26-44 14-36 16-10C20 22 60 34 84 20Q100 12 112 16Z", "#A797B5")
           + flat("M-104-34C-84-28-74-44-66-54C-52-66-50-84-62-100H-110Z", PATCH))
FORELOCK = puffs("#C98E58", (-19, -96, 13), (0, -100, 15), (19, -96, 13), (-9, -85, 12), (10, -84, 11))
MUZZLE = (solid(symmetric("M0 20C22 20 30 25 46 28C76 36 78 76 54 88Q30 98 0 98"), SNOUT),
          solid(symmetric("M0 13C22 13 28 23 48 27Q100 38 124 80L124 214L0 214"), SNOUT))
NOSTRILS = mirrored(group(spot(0, 0, 4.4, 5.6, "#C9607C"), at=(-15, 34), rotate=-20))

COAT = (spot(-48, 140, 24, 20, PATCH) + spot(44, 176, 26, 20, PATCH) + spot(-26, 194, 14, 10, PATCH)
        + collar(c.RED) + solid("M-8 110H8Q13 122 15 134H-15Q-13 122-8 110Z", c.GOLD)
        + circle(0, 136, 4, c.AMBER))
TAIL = (path(limb([(-40, 176), (-90, 196), (-94, 160)], 5, 4), HIDE)
        + solid("M-94 166C-112 160-106 140-96 132C-84 142-78 160-94 166Z", "#C98E58"))
MILK = group(solid("M-8 0H8V12Q17 20 17 28V52Q17 58 10 58H-10Q-17 58-17 52V28Q-17 20-8 12Z", c.WHITE,
                   rect(-20, 31, 40, 16, c.SKY, stroke=None), spot(0, 39, 5, 5, c.WHITE)), at=(2, 0))

COW = Patient(
    8, "niu", skin=HIDE, iris="#8A5A44", brows="#5E4E6E", brow_width=4.6, backdrop="#FFDDB0", lashes=True,
    nose=NOSTRILS, hair=FORELOCK, markings=PATCHES, muzzle=MUZZLE, behind=HORNS, flap=Flap(EAR, (-90, -44)),
    nose_lift=10, hat_drop=5,
    outfit=Outfit(HIDE, COAT, HIDE, HIDE, PATCH, MILK, hands=PATCH, tail=TAIL, bare=True, pads=None))
