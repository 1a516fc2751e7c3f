"""A tooth: its outline, and its place on the gum.

Mouth space has its origin in the middle of the mouth and y down. Tooth space has its origin where the tooth
leaves the gum and y running towards the biting edge, in both jaws.
"""

import math
from dataclasses import dataclass

from art.kit import palette as c
from art.kit.svg import curve, group, line, shaded

EDGE = 4
NECK = 10  # how far the rounded neck reaches into the gum
UPPER, LOWER = 1, -1


def incisor(x, h):
    """The sides and biting edge of a front tooth, from right to left; x is half its width."""
    return f"L{x} {h - 18}Q{x} {h} {x - 16} {h}H{16 - x}Q{-x} {h} {-x} {h - 18}"


def molar(x, h):
    """Two round cusps."""
    return (f"L{x} {h - 18}C{x} {h + 2} {x * 0.3} {h + 3} 0 {h - 5}"
            f"C{-x * 0.3} {h + 3} {-x} {h + 2} {-x} {h - 18}")


def peg(x, h):
    """One round cusp."""
    return f"L{x} {h * 0.5}C{x} {h * 1.16} {-x} {h * 1.16} {-x} {h * 0.5}"


def fang(x, h):
    """A point, blunted."""
    return f"C{x + 1} {h * 0.5} {x * 0.6} {h * 0.8} 6 {h - 3}Q0 {h + 3} -6 {h - 3}" \
           f"C{-x * 0.6} {h * 0.8} {-x - 1} {h * 0.5} {-x} 8"


def shearer(x, h):
    """Three little peaks."""
    return (f"L{x} {h - 18}Q{x - 2} {h - 2} {x * 0.42} {h - 12}Q0 {h + 12} {-x * 0.42} {h - 12}"
            f"Q{2 - x} {h - 2} {-x} {h - 18}")


def slab(x, h):
    """Square, with a shallow notch."""
    return f"L{x} {h - 9}Q{x} {h} {x - 9} {h}H5L0 {h - 5}L-5 {h}H{9 - x}Q{-x} {h} {-x} {h - 9}"


@dataclass(frozen=True)
class Tooth:
    """One tooth of one mouth."""

    tag: int
    crown: object  # one of the outline functions above
    width: float
    height: float
    jaw: int
    root: tuple
    tilt: float

    @property
    def outline(self):
        """Path data in tooth space."""
        x = self.width / 2
        return f"M{-x} 8C{-x} {-NECK - 6} {x} {-NECK - 6} {x} 8{self.crown(x, self.height)}Z"

    def point(self, across, along):
        """A place in mouth space, given as shares of the width (from the middle) and of the height."""
        x, y = across * self.width, along * self.height * self.jaw
        sine, cosine = math.sin(math.radians(self.tilt)), math.cos(math.radians(self.tilt))
        return self.root[0] + x * cosine - y * sine, self.root[1] + x * sine + y * cosine

    @property
    def centre(self):
        """The middle of the tooth, in mouth space."""
        return self.point(0, (1 - NECK / self.height) / 2)

    @property
    def size(self):
        """An upright box round the centre that holds the tooth."""
        sine, cosine = abs(math.sin(math.radians(self.tilt))), math.cos(math.radians(self.tilt))
        length = self.height + NECK
        return (self.width * cosine + length * sine * 0.8 + 2 * EDGE,
                length * cosine + self.width * sine * 0.8 + 2 * EDGE)

    def place(self, *parts):
        """Fragments in tooth space, moved into mouth space."""
        return group(*parts, at=self.root, rotate=self.tilt, scale=(1, self.jaw))

    def draw(self, *details, fill=c.WHITE, outline=None):
        """The tooth in mouth space. Details are in tooth space and are cut to its shape."""
        x = self.width / 2
        shine = line(10 - x, 9, 10.5 - x, self.height * 0.42, c.ICE if fill == c.WHITE else c.tint(fill, 0.7),
                     5)
        groove = curve(f"M0 {self.height - 5}v-9", c.STEEL, 3) if self.crown in (molar, slab) else ""
        shadow = "#D5E3F0" if fill == c.WHITE else None
        return self.place(shaded(outline or self.outline, fill, shine, groove, *details, shadow=shadow,
                                 offset=(-8, -3), width=EDGE))
