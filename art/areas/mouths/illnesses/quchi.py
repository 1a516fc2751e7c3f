"""Caries: a brown hole in a dull tooth."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import layer, over_tooth
from art.kit import palette as c
from art.kit.shapes import splat_outline
from art.kit.svg import circle, group, path


def decay(r):
    """A patch of decay that reaches about r from the origin."""
    return (path(splat_outline(r * 1.3, 6, 20), c.WOOD, None, opacity=0.6)
            + path(splat_outline(r, 5), c.DECAY, width=max(3, r / 12))
            + path(splat_outline(r * 0.5, 4, 30), c.shade(c.DECAY, 0.5), None)
            + circle(r * 0.95, -r * 0.95, r * 0.15, c.DECAY, None)
            + circle(-r, r * 0.9, r * 0.11, c.DECAY, None))


def build(mouth):
    def carious(tooth):
        hole = group(decay(17), at=(0, min(tooth.height * 0.42, 26)))
        return over_tooth(mouth, "quchi", tooth, tooth.draw(hole, fill="#F6EFE2"))

    return layer("quchi", map(carious, mouth.pick(plan.CARIES)))
