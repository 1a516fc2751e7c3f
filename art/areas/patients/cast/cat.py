"""The cat: a ginger tabby with a bell and a fish."""

from art.kit import palette as c
from art.kit.svg import circle, curve, group, mirrored, path

from ..patient import Flap, Outfit, Patient
from ..strokes import collar, flat, limb, solid, spot, symmetric

FUR = "#FFB256"
STRIPE = "#E9812F"

EAR = solid("M-96-36C-108-70-108-106-98-128Q-94-134-86-131C-62-122-42-106-30-88Z", FUR,
            flat("M-88-56C-96-78-96-100-91-116C-74-108-60-98-52-86Z", c.GUM),
            flat("M-90-56L-86-82L-78-76L-74-92L-66-82L-52-88Z", c.CREAM))
STRIPES = (flat("M-9-104Q-7-70 0-56Q7-70 9-104Z", STRIPE)
           + mirrored(flat("M-36-100Q-32-76-23-66Q-18-80-19-104Z", STRIPE),
                      flat("M-104-24Q-86-22-78-14Q-88-10-104-10ZM-106-2Q-90-2-80 5Q-92 10-108 11Z", STRIPE)))
MUZZLE = (flat(symmetric("M0 4C10 4 12 24 30 28C62 34 66 70 46 96L0 100"), c.CREAM),
          flat(symmetric("M0 4C10 4 12 22 34 26C90 36 104 70 104 116C104 180 60 210 0 210"), c.CREAM))
NOSE = path(symmetric("M0 17Q12 17 10 22Q6 29 0 31"), c.ROSE) + spot(-3, 20.5, 3, 1.5, c.WHITE, 0.7)
WHISKERS = curve("M-91 27Q-106 18-123 18M-93 35Q-108 32-124 35M-92 43Q-106 45-119 52", width=2)

COAT = (spot(0, 158, 36, 40, c.CREAM) + mirrored(curve("M-62 142L-48 146M-64 162L-50 164", STRIPE, 7))
        + collar(c.MINT) + circle(0, 117, 10, c.GOLD) + curve("M0 119V126", width=2.4))
TAIL = solid(limb([(-40, 182), (-124, 206), (-76, 140), (-112, 128)], 10, 12), FUR,
             curve("M-66 176L-70 206M-80 170L-106 184M-78 152L-110 158", STRIPE, 7),
             spot(-112, 126, 17, 17, c.CREAM))
FISH = group(path("M0 14L-13-4H13Z", c.BLUE),
             solid("M0 8C20 24 20 50 0 62C-20 50-20 24 0 8Z", c.AQUA,
                   curve("M-14 40Q0 34 14 40", c.BLUE, 2.4)),
             spot(3, 48, 2.6, 2.6, c.INK), at=(2, 10), rotate=-14)

CAT = Patient(
    5, "mao", skin=FUR, iris="#58BE68", brows="#C9691F", brow_width=4, backdrop="#C9F1F5", nose=NOSE,
    markings=STRIPES, muzzle=MUZZLE, whiskers=WHISKERS, flap=Flap(EAR, (-64, -70)),
    split_lip=True, fangs=True, hat_drop=9,
    outfit=Outfit(FUR, COAT, FUR, FUR, c.CREAM, FISH, hands=c.CREAM, tail=TAIL, bare=True))
