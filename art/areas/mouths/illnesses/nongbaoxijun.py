"""An abscess on the gum, with the germs that live in it. Each child is a target for the magnifier."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import SMALLEST_TARGET, in_layout, layer, put, shared
from art.kit import palette as c
from art.kit.layouts import area
from art.kit.shapes import germ
from art.kit.svg import circle, curve, glow, group, shaded

_GERMS = [shared(f"xijun{index}", (66, 66), glow(0, 0, 33, colour, 0.8, 0.6),
                 group(germ(colour), rotate=turn, scale=0.48))
          for index, (colour, turn) in enumerate(((c.VIOLET, -10), (c.SKY, 12)), 1)]


def abscess():
    """A lumpy purple swelling, 84 x 56 round the origin."""
    lump = "M-34 12C-46-6-26-22-14-16C-6-30 20-28 24-12C44-12 44 16 26 19Q-6 30-34 12Z"
    heads = group(circle(x, y, r, c.LEMON, c.AMBER, 2)
                  for x, y, r in ((4, -8, 8), (-20, 2, 5.5), (22, 6, 4.5)))
    return shaded(lump, "#D875C0", heads, curve("M-30-4Q-27-11-20-11", c.WHITE, 3, opacity=0.7),
                  offset=(-4, -5), width=3.5)


_ABSCESS = shared("nongbao", (88, 64), group(abscess(), rotate=14))


def build(_mouth):
    germs = (put(picture, place, "xijun", tag=tag)
             for tag, (picture, place) in enumerate(zip(_GERMS, plan.GERMS), 2))
    # The magnifier's ring marks the middle of the mouth, so a child who follows it must find something there.
    middle = area("zhongjian", 2 * SMALLEST_TARGET, 2 * SMALLEST_TARGET, at=in_layout((0, 0)))
    return layer("nongbaoxijun", [put(_ABSCESS, plan.ABSCESS, "nongbao", tag=1), *germs, middle])
