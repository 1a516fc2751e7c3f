"""Missing teeth: an empty socket under the dotted ghost of its tooth."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import layer, over_tooth
from art.kit import palette as c
from art.kit.svg import ellipse, path


def _socket(tooth):
    x = tooth.width / 2
    ghost = path(tooth.outline, c.WHITE, c.PINK, 3, fill_opacity=0.1, stroke_dasharray="5 8")
    return tooth.place(ghost, ellipse(0, -1, x, 13, c.mix(c.GUM, c.ROSE, 0.6), width=3.5),
                       ellipse(0, 0, x - 9, 6, c.MOUTH, None))


def build(mouth):
    return layer("queya", (over_tooth(mouth, "queya", tooth, _socket(tooth), margin=3)
                           for tooth in mouth.pick(plan.MISSING)))
