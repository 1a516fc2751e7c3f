"""Periodontitis: blisters on a sore gum, and the little wounds they leave when pricked."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import SMALLEST_TARGET, cut_out, hide_each, layer, on_gum, put, shared
from art.areas.mouths.teeth import LOWER, UPPER
from art.kit import palette as c
from art.kit.shapes import splat_outline
from art.kit.svg import circle, curve, glow, group, oval_outline, path, shaded

_PRICKED_SCALE = 0.4  # a pricked blister shrinks to this, and the magnifier must still find it
SORE = "#FF5C74"


def blister(r):
    """A shiny blister round the origin."""
    unit = shaded(oval_outline(0, 0, 20, 18), "#FFF0A8", curve("M-12-3Q-10-10-3-11", c.WHITE, 4),
                  shadow="#FFD36B", offset=(-4, -4), width=min(3.5, 100 / r))
    return group(circle(0, 0, 24, SORE, None) + unit, scale=r / 20)


def wound(r):
    """What a pricked blister leaves, round the origin."""
    ooze = path(splat_outline(r, 6), c.LEMON, c.AMBER, max(2.5, r / 10), fill_opacity=0.9)
    return (ooze + circle(0, 0, r * 0.36, SORE, None)
            + circle(r * 1.05, r * 0.6, r * 0.16, c.LEMON, c.AMBER, 2))


_WOUND = shared("shangkou", (60, 60), wound(22))


def build(mouth):
    side = SMALLEST_TARGET / _PRICKED_SCALE

    def sore_spot(tag, place):
        redness = on_gum(UPPER if place[1] < 0 else LOWER,
                         group(glow(0, 0, 60, SORE, 0.8, 0.3), at=place, scale=(1, 0.45)))
        return cut_out(mouth, "nongpao", place, (side, side), redness, group(blister(19), at=place), tag=tag)

    spots = list(enumerate(plan.BLISTERS, 1))
    return layer("yazhouyan",
                 [hide_each(layer("shangkou", (put(_WOUND, place, tag=tag) for tag, place in spots))),
                               layer("nongpao", (sore_spot(*spot) for spot in spots))])
