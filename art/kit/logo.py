"""The game's name in its own lettering, and its mascot."""

from art.kit import palette as c
from art.kit.shapes import bubble, sparkles, tooth
from art.kit.svg import circle, curve, group, line, rect, tube

STROKE = 27

# The centre line of each letter over a baseline at y 0, with its place, its tilt and its colour.
_LETTERS = (
    ("M-34-100L0 0L34-100", (-226, 8), -7, c.ROSE),
    ("M-26-34H28C28-76-30-76-30-32C-30 2 6 8 24-6", (-141, 2), -4, c.ORANGE),
    ("M0-104V-14Q0 0 11 0", (-74, -4), -2, c.GOLD),
    ("M0-92V-18Q0 2 20-1M-17-62H21", (-16, -6), 0, c.LIME),
    ("M0 0V-64M0-32Q6-66 32-63", (43, -5), 2, c.MINT),
    ("M0-64A28 32 0 0 0 0 0A28 32 0 0 0 0-64Z", (128, -1), 4, c.SKY),
    ("M-41-64L-22 0L0-46L22 0L41-64", (226, 8), 7, c.VIOLET),
)


def _letter(d, colour):
    return (curve(d, c.INK, STROKE + 11) + curve(d, c.shade(colour), STROKE)
            + group(curve(d, colour, STROKE - 6), at=(-1.5, -2.5))
            + group(curve(d, c.WHITE, 6, opacity=0.7, stroke_dasharray="0 3 16 900"), at=(-4, -4)))


def wordmark():
    """The name as a sticker, 620 x 190, around the origin."""
    def letters(draw):
        return group(group(draw(d, colour), at=at, rotate=tilt) for d, at, tilt, colour in _LETTERS)

    shadow = group(letters(lambda d, _: curve(d, c.INK, STROKE + 36)), at=(0, 9), opacity=0.2)
    return group(shadow, letters(lambda d, _: curve(d, c.WHITE, STROKE + 36)), letters(_letter), at=(0, 48))


def toothbrush():
    """An upright toothbrush with a curl of paste, 130 high."""
    bristles = rect(-25, -62, 22, 36, c.WHITE, 5, width=3) + curve("M-24-50H-12M-24-38H-12", c.STEEL, 2)
    return (tube("M-30-30Q-36-44-30-50Q-26-58-33-66", c.MINT, 8, width=3) + bristles
            + rect(-7, -66, 14, 130, c.SKY, 7, width=3) + line(-1, -14, -1, 6, c.tint(c.SKY, 0.6), 3))


def mascot():
    """The happy tooth that waves its toothbrush, about 190 x 140."""
    arms = tube("M-38 6Q-56 6-62-12", c.WHITE, 8, width=3) + tube("M36 8Q54 14 64 4", c.WHITE, 8, width=3)
    foam = group(group(bubble(r), at=(x, y)) for x, y, r in ((44, -72, 8), (28, -66, 5), (98, -30, 6)))
    return (arms + circle(-63, -16, 8, c.WHITE, width=3) + tooth(mood="happy", width=3.5)
            + group(toothbrush(), at=(72, -18), rotate=14, scale=0.8) + circle(66, 3, 8, c.WHITE, width=3)
            + foam + sparkles(((-58, -52, 13), (-78, -34, 6)), c.GOLD))
