"""The eight pairs of glasses, in head units. Every patient's eyes are in the same place."""

from art.kit import palette as c
from art.kit.shapes import sparkles
from art.kit.svg import (around, clip, curve, ellipse, group, mirrored, outline_of, oval_outline, polar,
                         rounded_outline)

from .head import EYE_X
from .strokes import flat, gem, shine, solid, spot

HEART = "M0 33C-22 22-38 6-38-11C-38-35-10-37 0-23C10-37 38-35 38-11C38 6 22 22 0 33Z"
STAR = outline_of([polar(30 if step % 2 else 43, step * 36) for step in range(10)])
WING = "M-54-34C-30-28 14-34 30-16C38 4 24 29-4 29C-34 29-40-4-54-34Z"
EDGE = 3.4


def _wire(d, colour, thickness):
    return curve(d, c.INK, thickness + EDGE) + curve(d, colour, thickness)


def _pair(lens, frame, glass=c.WHITE, darkness=0.16, thickness=5.5, under="", over=""):
    """Two lenses of that outline, which is drawn for the left eye around its centre."""
    glare = clip(lens, shine("M-6 40L40-6", 7, 0.3), shine("M10 38L44 4", 3, 0.3))
    left = group(under, flat(lens, glass, darkness), glare, _wire(lens, frame, thickness), over,
                 at=(-EYE_X, 0))
    return _wire("M-10-8Q0-14 10-8", frame, 4.5) + mirrored(_wire("M-77-7L-101-12", frame, 4.5), left)


def _flowers():
    petals = around(10, ellipse(0, -34, 9, 8, c.WHITE), start=18)
    return _pair(oval_outline(0, 0, 27, 27), c.GOLD, c.LEMON, 0.22, under=petals)


def _diving_mask():
    window = ("M-52-31H52Q80-31 80-2Q80 29 50 29C22 29 18 9 0 9C-18 9-22 29-50 29Q-80 29-80-2Q-80-31-52-31Z")
    snorkel = _wire("M102-52V22Q102 52 76 56", c.ORANGE, 9)
    snorkel += solid(rounded_outline(94, -66, 16, 18, 4), c.RED)
    glare = clip(window, shine("M-40 30L20-34", 9, 0.3), shine("M-20 26L34-34", 3, 0.3))
    return (mirrored(_wire("M-82-4L-100-6", c.NAVY, 12)) + snorkel + flat(window, c.SKY, 0.3) + glare
            + _wire(window, c.LIME, 8))


def _jewelled():
    plumes = group(group(solid("M0 0C-12-12-9-30 0-38C9-30 12-12 0 0Z", colour), rotate=turn)
                   for colour, turn in ((c.SKY, -74), (c.ROSE, -8), (c.VIOLET, -40)))
    pearls = group(spot(x, y, 2.2, 2.2, c.WHITE) for x, y in ((-28, -30), (-15, -29), (-2, -28), (11, -26)))
    frames = _pair(WING, c.GOLD, c.VIOLET, 0.25, 7.5, under=group(plumes, at=(-44, -26)),
                   over=pearls + group(gem(c.ROSE), at=(-45, -26), rotate=-30, scale=0.85))
    glints = sparkles([(96, 18, 8), (-92, 22, 6)], c.LEMON)
    return frames + group(gem(c.AQUA), at=(0, -12), scale=0.7) + glints


GLASSES = (
    _pair(oval_outline(0, 0, 30, 30), c.RED),
    _pair(rounded_outline(-33, -26, 64, 53, 13), c.NAVY, c.AQUA, thickness=7.5),
    _pair(HEART, c.ROSE, c.ROSE, 0.25),
    _pair(STAR, c.GOLD, c.ORANGE, 0.2, 4.5),
    _pair("M-36-26H26Q33-26 32-16C30 14 18 28-4 28C-28 28-36 8-36-26Z", c.MINT, c.PUPIL, 0.82),
    _flowers(),
    _diving_mask(),
    _jewelled(),
)
