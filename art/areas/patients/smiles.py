"""The bared teeth of the decoration close-up, in pixels around the middle of the mouth."""

import itertools
from dataclasses import dataclass

from art.kit import palette as c
from art.kit.svg import clip, curve, group

from .strokes import flat, symmetric

OPENING = symmetric("M0-122C110-122 196-140 256-148C298-152 312-112 302-60C278 88 160 176 0 176")
WINDOW = (-312, -178, 312, 156)  # around the opening, y up
LIP_WIDTH = 22

# How far the corners of the smile lift a tooth, for each pixel squared from the middle.
UPPER_CURVE, LOWER_CURVE = 1 / 1700, 1 / 800
UPPER_GUM, LOWER_GUM = -88, 146


@dataclass(frozen=True)
class Tooth:
    """One tooth, around its middle."""

    x: float
    y: float
    width: float
    height: float
    upper: bool
    pointed: bool

    @property
    def outline(self):
        w, h = self.width / 2, self.height / 2
        root = -h if self.upper else h
        shoulder = f"M0 {root}C{w * 0.8} {root} {w} {root * 0.6} {w} {root * 0.1}"
        if self.pointed:
            return symmetric(f"{shoulder}C{w} {-root * 0.4} {w * 0.45} {-root} 0 {-root}")
        return symmetric(f"{shoulder}L{w} {-root * 0.6}Q{w} {-root} {w * 0.5} {-root}L0 {-root}")

    def place(self, *parts):
        """Parts drawn around the tooth's middle, moved to where it stands."""
        return group(*parts, at=(self.x, self.y), rotate=-self.x / (60 if self.upper else 24))


def _row(upper, *sizes):
    """Teeth from left to right, given from the middle outwards as (width, height[, pointed])."""
    edges = itertools.accumulate(size[0] for size in sizes)
    half = []
    for edge, (width, height, *pointed) in zip(edges, sizes):
        x = edge - width / 2
        level = UPPER_GUM + height / 2 if upper else LOWER_GUM - height / 2
        y = level - x * x * (UPPER_CURVE if upper else LOWER_CURVE)
        half.append((x, y, width, height, upper, bool(pointed)))
    return [Tooth(-x, *rest) for x, *rest in reversed(half)] + [Tooth(*each) for each in half]


@dataclass(frozen=True)
class Smile:
    """The two rows of teeth of one kind of patient."""

    upper: list
    lower: list

    @property
    def teeth(self):
        """In the order of their numbers."""
        return self.upper + self.lower

    def each(self, draw):
        """What draw(tooth) makes of every tooth, each in its place."""
        return clip(OPENING, (tooth.place(draw(tooth)) for tooth in self.teeth))


SMILES = {
    "ren": Smile(_row(True, (98, 132), (80, 122), (66, 116), (54, 100)),
                 _row(False, (72, 98), (70, 96), (64, 92), (56, 84))),
    "mao": Smile(_row(True, (74, 108), (70, 104), (84, 158, True), (62, 96, True)),
                 _row(False, (70, 96), (68, 98, True), (62, 58), (56, 70, True))),
    "gou": Smile(_row(True, (84, 120), (92, 164, True), (66, 106), (56, 98)),
                 _row(False, (86, 100), (80, 52), (66, 94, True), (40, 70))),
    "tuzi": Smile(_row(True, (116, 166), (68, 106), (62, 102), (52, 94)),
                  _row(False, (58, 62), (58, 54), (74, 100), (64, 88))),
    "niu": Smile(_row(True, (112, 120), (100, 116), (86, 106)), _row(False, (100, 108), (90, 102), (72, 88))),
}


def gums():
    """The inside of the mouth, behind the teeth."""
    upper = flat("M-320-170H320V-96Q0-10-320-96Z", c.GUM)
    lower = flat("M-320-10Q0 240 320-10V190H-320Z", c.GUM)
    return clip(OPENING, flat(OPENING, c.MOUTH), upper, lower, curve(OPENING, c.shade(c.GUM, 0.2), 26))


def lips(colour):
    """The rim of the mouth, over the teeth."""
    rim = curve(OPENING, c.INK, LIP_WIDTH + 14) + curve(OPENING, colour, LIP_WIDTH)
    return rim + curve("M-90 166Q-50 175-10 176M14 176H30", c.WHITE, 6, opacity=0.55)
