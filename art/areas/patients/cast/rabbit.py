"""The rabbit: long ears, two big front teeth, a violet pinafore and a carrot."""

from art.kit import palette as c
from art.kit.shapes import heart
from art.kit.svg import curve, group, path

from ..patient import Flap, Outfit, Patient
from ..strokes import bow, flat, puffs, solid, spot, symmetric

FUR = "#FFFBFD"

EAR = solid("M-58-84C-82-120-88-176-62-188C-32-196-14-136-20-92Z", FUR,
            flat("M-48-92C-66-120-72-164-59-172C-42-174-28-128-31-92Z", c.PINK))
TUFT = path("M-16-99Q-18-110-11-113Q-8-107-4-106Q-2-116 7-117Q6-109 9-106Q13-111 19-109Q15-104 16-99", FUR)
MUZZLE = (spot(0, 52, 44, 32, "#FFEDF2"), spot(0, 110, 101, 91, "#FFEDF2"))
NOSE = path(symmetric("M0 19Q11 17 9 23Q6 29 0 31"), c.GUM) + spot(-3, 21.5, 2.6, 1.4, c.WHITE, 0.8)
WHISKERS = curve("M-92 32Q-106 26-121 27M-93 42Q-108 41-121 47", c.shade(c.GREY, 0.3), 1.8)

PINAFORE = (group(spot(x, y, 3.6, 3.6, c.WHITE, 0.7) for y in (128, 152, 176) for x in (-46, -30, 30, 46))
            + path("M-46 80H46Q44 116 18 116Q4 116 0 104Q-4 116-18 116Q-44 116-46 80Z", c.WHITE)
            + group(bow(c.ROSE), at=(0, 110), scale=0.62) + group(heart(c.PINK), at=(0, 158), scale=0.46))
CARROT = group(path("M0-12C-20-26-14-40-5-28C-8-48 8-48 5-28C14-40 20-26 0-12Z", c.LIME),
               solid("M-13-8Q0-20 13-8C14 14 6 42 0 50C-6 42-14 14-13-8Z", "#FF8A3D",
                     curve("M-12 20H-3M3 30H10", "#D9641E", 2.2)), at=(8, -2), rotate=24)

RABBIT = Patient(
    7, "tuzi", skin=FUR, iris="#D9608C", brows="#C4A9C4", brow_width=4, backdrop="#FFD0DC", lashes=True,
    nose=NOSE, hair=TUFT, muzzle=MUZZLE, whiskers=WHISKERS, flap=Flap(EAR, (-38, -92)),
    split_lip=True, buck_teeth=True, headroom=22, hat_drop=9,
    outfit=Outfit(c.VIOLET, PINAFORE, FUR, FUR, FUR, CARROT, bare=True,
                  tail=puffs(FUR, (-68, 178, 13), (-78, 187, 11), (-66, 193, 11))))
