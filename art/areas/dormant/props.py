"""What several of these modules draw: presents, the rays behind a prize, pictures with an even outline."""

from art.areas.patients.cutout import Stage
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import rays, sparkles
from art.kit.svg import glow, mirrored, polar, rect, rounded_outline, shaded

PRIZE_RAYS = centred("collect/guang.png", 680, 680, rays(336, c.LEMON, opacity=0.35),
                     glow(0, 0, 330, c.LEMON, core=0.3), rays(270, c.WHITE, opacity=0.45),
                     sparkles((*polar(300, turn), 13 + turn % 12) for turn in range(15, 360, 45)))


def inked(path, w, h, drawing, scale=1, weight=4):
    """A picture of w x h with the drawing's origin in its middle, and outlines of one weight throughout."""
    return Stage((w / 2, h / 2), scale, weight).cut(path, drawing, (0, 0, w, h)).picture


def present(paper, band=c.GOLD):
    """A wrapped present, 112 x 120."""
    def wrapped(x, y, w, h, colour):
        return shaded(rounded_outline(x, y, w, h, 9), colour, rect(-11, y - 9, 22, h + 18, band),
                      offset=(-7, -4))

    loop = shaded("M0-30C-12-66-48-64-42-42C-38-30-16-28 0-30Z", band, offset=(0, -5))
    return (wrapped(-46, -14, 92, 72, paper) + mirrored(loop) + wrapped(-54, -32, 108, 28, c.tint(paper, 0.2))
            + rect(-10, -43, 20, 17, band, 7))
