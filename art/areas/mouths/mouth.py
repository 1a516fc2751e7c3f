"""The table of mouths, and the lips, gums and tongue that their teeth stand in."""

import math
from dataclasses import dataclass
from functools import cached_property

from art.areas.mouths.teeth import EDGE, LOWER, UPPER, Tooth, fang, incisor, molar, peg, shearer, slab
from art.kit import palette as c
from art.kit.svg import clip, curve, ellipse, group, mirrored, path, shaded

CENTRE = (340, 474)
SIZE = (496, 406)
LIPS = "M0-193C84-212 243-184 243-16C243 140 152 198 0 198S-243 140-243-16C-243-184-84-212 0-193Z"
OPENING = "M0-177C76-192 226-170 226-16C226 128 142 181 0 181S-226 128-226-16C-226-170-76-192 0-177Z"
THROAT = "#4C142E"

_GUM_AT_FRONT = {UPPER: -126, LOWER: 130}
_GUM_BEND = 0.0019
_TOOTH_GAP = 5
_LEAN = 0.55  # teeth lean less than the gum does, or their tips would collide


def gum_line(jaw, x):
    """The height of the gum's edge."""
    return _GUM_AT_FRONT[jaw] + jaw * _GUM_BEND * x * x


def gum_outline(jaw):
    """Path data for all that lies on the gum's side of its edge."""
    reach = 250
    side, front = gum_line(jaw, reach), gum_line(jaw, 0)
    return f"M{-reach} {side}Q0 {2 * front - side} {reach} {side}V{-jaw * 210}H{-reach}Z"


def _row(half, jaw, first_tag):
    """A jaw's teeth from left to right, spaced along the gum."""
    right, x, reached = [], 0, 0
    for crown, width, height in half:
        step = reached + (width + _TOOTH_GAP) / 2
        x += step / math.hypot(1, 2 * _GUM_BEND * (x + step / 2))
        reached = (width + _TOOTH_GAP) / 2
        right.append((crown, width, height, x))
    both = [(crown, width, height, -x) for crown, width, height, x in reversed(right)] + right
    return [Tooth(tag, crown, width, height, jaw, (x, gum_line(jaw, x)),
                  jaw * _LEAN * math.degrees(math.atan(2 * _GUM_BEND * x)))
            for tag, (crown, width, height, x) in enumerate(both, first_tag)]


@dataclass(frozen=True)
class Mouth:
    """One kind of mouth. Each jaw lists (crown, width, height) from the middle outwards."""

    name: str
    upper: tuple
    lower: tuple
    lips: str
    tongue: str = c.TONGUE
    tongue_width: int = 132
    freckles: bool = False
    suction_lift: int = 0  # how much higher than usual the games hang the suction tube

    @cached_property
    def teeth(self):
        """Every tooth by its tag: 1 to 8 above and 9 to 16 below, from left to right."""
        rows = _row(self.upper, UPPER, 1) + _row(self.lower, LOWER, 2 * len(self.upper) + 1)
        return {tooth.tag: tooth for tooth in rows}

    def pick(self, tags):
        """The teeth with those tags."""
        return [self.teeth[tag] for tag in tags]

    @cached_property
    def toothless(self):
        """All of the mouth but its teeth."""
        shine = curve("M-190-128Q-160-166-112-181M40 190Q86 187 116 176", c.tint(self.lips, 0.55), 5)
        inside = clip(OPENING, path(OPENING, c.MOUTH, None), self._throat(), self._tongue(), self._gum(UPPER),
                      self._gum(LOWER), curve(OPENING, c.INK, 18, opacity=0.12))
        return shaded(LIPS, self.lips, shine, offset=(-3, -5)) + inside + curve(OPENING, width=EDGE)

    def healthy(self):
        """The whole mouth with nothing wrong."""
        return self.toothless + group(tooth.draw() for tooth in self.teeth.values())

    def _throat(self):
        arch = "M-104 60C-112-40-70-66-22-58Q0-54 22-58C70-66 112-40 104 60Z"
        uvula = shaded("M-17-72C-10-46-18-18 0-18S10-46 17-72Z", "#D9607A", offset=(-4, -3), stroke=None)
        roof = ellipse(0, -96, 190, 44, c.mix(c.MOUTH, c.ROSE, 0.18), None)
        return path(arch, THROAT, None) + uvula + roof

    def _tongue(self):
        x = self.tongue_width
        outline = f"M{-x} 140C{-x - 14} 22 {-x * 0.4} 0 0 20C{x * 0.4} 0 {x + 14} 22 {x} 140Z"
        buds = mirrored(ellipse(at, y, 3.5, 2.5, c.shade(self.tongue, 0.13), None)
                        for at, y in ((26, 36), (42, 46), (24, 52)))
        return shaded(outline, self.tongue, curve("M0 24V70", c.shade(self.tongue, 0.2), 4), buds,
                      ellipse(-x * 0.52, 38, 17, 6, c.WHITE, None, opacity=0.35), offset=(-10, 0), width=EDGE)

    def _gum(self, jaw):
        row = [tooth for tooth in self.teeth.values() if tooth.jaw == jaw]
        collars = group(tooth.place(ellipse(0, 3, tooth.width / 2 + 3, 21, c.shade(c.GUM, 0.09), None))
                        for tooth in row)
        shine = curve(f"M-34 {-jaw * 160}Q-12 {-jaw * 163} 10 {-jaw * 162}", c.WHITE, 5, opacity=0.45)
        spots = ((-128, 134, 11), (-104, 150, 6), (34, 160, 8), (168, 108, 7)) if self.freckles else ()
        freckles = group(ellipse(x * jaw, -jaw * y, r, r * 0.7, c.shade(c.GUM, 0.2), None)
                         for x, y, r in spots)
        return shaded(gum_outline(jaw), c.GUM, collars, shine, freckles, offset=(0, 0), width=EDGE)


PEOPLE = Mouth("1234", lips=c.LIP,
               upper=((incisor, 58, 70), (incisor, 50, 62), (peg, 46, 58), (molar, 46, 46)),
               lower=((incisor, 48, 60), (incisor, 48, 58), (peg, 48, 56), (molar, 48, 44)))
CAT = Mouth("5", lips="#FBA9B4", tongue="#FF8CA6", tongue_width=112, suction_lift=20,
            upper=((peg, 48, 54), (peg, 46, 52), (fang, 54, 90), (shearer, 48, 46)),
            lower=((peg, 46, 54), (peg, 46, 52), (fang, 50, 66), (shearer, 48, 42)))
DOG = Mouth("6", lips="#B9737C", tongue="#FF6584", tongue_width=144, freckles=True,
            upper=((peg, 52, 66), (incisor, 48, 56), (fang, 56, 82), (shearer, 48, 48)),
            lower=((incisor, 46, 56), (peg, 48, 60), (fang, 52, 68), (molar, 48, 44)))
RABBIT = Mouth("7", lips="#FFBCCB", tongue="#FF86A2", tongue_width=118, suction_lift=-30,
               upper=((incisor, 68, 96), (peg, 46, 54), (molar, 45, 50), (molar, 44, 44)),
               lower=((incisor, 52, 70), (peg, 46, 54), (molar, 46, 50), (molar, 46, 42)))
COW = Mouth("8", lips="#F58FAE", tongue="#E784B8", tongue_width=150, freckles=True,
            upper=((slab, 54, 56), (slab, 52, 54), (slab, 48, 52), (molar, 46, 46)),
            lower=((slab, 52, 66), (slab, 49, 63), (slab, 47, 55), (molar, 45, 44)))
MOUTHS = (PEOPLE, CAT, DOG, RABBIT, COW)
