"""Yellow teeth: the stains, the gel that is painted over them, and cracks from too much lamp."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cracks, hide_each, layer, over_tooth
from art.kit import palette as c
from art.kit.shapes import bubble, sparkles
from art.kit.svg import ellipse, group, path

YELLOW = "#FFDE66"
GEL = "#8FE0FA"


def _stained(tooth):
    spots = ((0.14, 0.3, 7), (-0.1, 0.62, 9), (0.24, 0.72, 4))
    return tooth.draw(group(ellipse(x * tooth.width, y * tooth.height, r, r * 0.8, "#E8B93E", None)
                            for x, y, r in spots), fill=YELLOW)


def _gel(tooth):
    coat = path(tooth.outline, GEL, c.SKY, 5, fill_opacity=0.8)
    return tooth.place(coat, group(bubble(6, c.WHITE), at=(8, tooth.height * 0.62)),
                       sparkles([(-7, tooth.height * 0.28, 11)]))


def build(mouth):
    teeth = mouth.pick(plan.YELLOW)
    return layer("huangya", [
        layer("huangya", (over_tooth(mouth, "huangya", tooth, _stained(tooth)) for tooth in teeth)),
        layer("tuliao", (over_tooth(mouth, "tuliao", tooth, _gel(tooth), opacity=1) for tooth in teeth)),
        hide_each(cracks(mouth, "liewen", plan.YELLOW))])
