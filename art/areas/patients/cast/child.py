"""The child: bunches, freckles, dungarees and the lollipop that started it all."""

from art.kit import palette as c
from art.kit.shapes import star
from art.kit.svg import circle, curve, group, mirrored, oval_outline, path

from ..head import HUMAN_NOSE, hairdo, human_ears
from ..patient import Flap, Outfit, Patient
from ..strokes import bow, limb, puffs, solid, spot

SKIN = "#E9AE80"
HAIR = "#5E3B3B"
SHEEN = "#8C5F55"
DENIM = "#46BEE8"

FRINGE = hairdo(
    "M-101 6C-120-56-84-113 0-113C84-113 120-56 101 6Q88-14 84-46Q66-42 52-54Q36-44 20-56Q8-56 0-68"
    "Q-8-56-20-56Q-36-44-52-54Q-66-42-84-46Q-88-14-101 6Z", HAIR,
    curve("M0-68V-112", c.INK, 2.2), curve("M-72-78Q-52-98-22-98M24-98Q36-98 46-94", SHEEN, 6))
BUNCH = (puffs(HAIR, (-104, -80, 21), (-112, -60, 18), (-88, -94, 17), (-92, -66, 20))
         + curve("M-117-78Q-114-92-102-93", SHEEN, 4))
RIBBONS = mirrored(group(bow(c.ROSE), at=(-86, -68), rotate=-52, scale=0.85))
FRECKLES = mirrored(spot(x, y, 1.7, 1.7, "#B26B45") for x, y in ((-62, 30), (-54, 34), (-63, 38)))

DUNGAREES = (curve("M-60 112H60M-60 130H60M-60 148H60", c.WHITE, 7)
             + mirrored(path("M-32 80H-19L-17 130H-30Z", DENIM))
             + path("M-32 124H32Q34 160 66 164V204H-66V164Q-34 160-32 124Z", DENIM)
             + mirrored(circle(-23, 132, 4, c.GOLD)) + group(star(15, c.LEMON), at=(0, 162)))
SWIRL = curve("M0 0C5-5 9 3 3 7C-6 12-13 0-7-8C2-19 19-9 15 6C12 16 2 20-8 17", c.WHITE, 4)
LOLLIPOP = (path(limb([(-4, 14), (16, -30)], 3, 3), c.WHITE)
            + group(solid(oval_outline(0, 0, 20, 20), c.ROSE, SWIRL), at=(21, -42)))

CHILD = Patient(
    4, "haizi", skin=SKIN, iris="#8A5436", brows=HAIR, brow_width=4, backdrop="#C6F2DC", lashes=True,
    nose=HUMAN_NOSE, hair=FRINGE + RIBBONS, markings=FRECKLES, behind=human_ears(SKIN),
    flap=Flap(BUNCH, (-84, -66)), outfit=Outfit(c.GOLD, DUNGAREES, c.GOLD, DENIM, c.RED, LOLLIPOP))
