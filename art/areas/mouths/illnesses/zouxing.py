"""Crooked teeth and their brace.

The game only ever adds pictures here, so each piece of wire brings its tooth along, straightened: it
paints the mouth over the crooked one. The brackets lie above the wire.
"""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cut_out, layer, put, shared
from art.kit import palette as c
from art.kit.shapes import heart, star
from art.kit.svg import around, box, circle, group, masked, path, tube

# For each tooth: its turn and its stretch. The outer two lean in, clear of their neighbours.
_ASKEW = ((15, 0.9), (-17, 1.14), (20, 0.88), (-14, 1.1))
_BRACKET_HEIGHT = 0.6
_BRACKET_SCALE = 0.36
_EMBLEMS = {
    1: group(star(44, c.GOLD, width=7), at=(0, 3)),
    2: group(heart(width=7), at=(0, 3)),
    3: around(5, circle(0, -24, 17, c.SKY, width=7)) + around(5, circle(0, -24, 13.5, c.SKY, None))
    + circle(0, 0, 13, c.WHITE, width=6),
}
SHAPES = tuple(_EMBLEMS)


def bracket(shape):
    """A bracket about 100 across round the origin: 1 a star, 2 a heart, 3 a flower."""
    return box(96, 34, c.STEEL, 12, width=7) + _EMBLEMS[shape]


def _bracket_place(tooth):
    return tooth.point(0, _BRACKET_HEIGHT)


def _askew(tooth, drawing):
    turn, stretch = _ASKEW[plan.CROOKED.index(tooth.tag)]
    x, y = tooth.point(0, 0.25)
    return group(group(drawing, at=(-x, -y)), at=(x, y), rotate=turn, scale=(0.94, stretch))


def _footprint(tooth):
    """All that the tooth covers, straight or crooked."""
    shape = tooth.place(path(tooth.outline, c.WHITE, c.WHITE, 7))
    return shape + _askew(tooth, shape)


def _wire(teeth, index):
    """From half way to the tooth before to half way to the next."""
    places = [teeth[0].point(-0.7, _BRACKET_HEIGHT), *map(_bracket_place, teeth),
              teeth[-1].point(0.7, _BRACKET_HEIGHT)]
    before, here, after = places[index:index + 3]
    start, end = ([(a + b) / 2 for a, b in zip(here, other)] for other in (before, after))
    return f"M{start[0]:.1f} {start[1]:.1f}L{here[0]:.1f} {here[1]:.1f}L{end[0]:.1f} {end[1]:.1f}"


def _row(mouth, teeth, fixed):
    """The mouth once that many teeth are wired."""
    wires = "".join(_wire(teeth, index) for index in range(fixed))
    return (mouth.toothless + group(tooth.draw() for tooth in teeth[:fixed])
            + group(_askew(tooth, tooth.draw()) for tooth in teeth[fixed:])
            + (tube(wires, c.STEEL, 4, width=2) if fixed else ""))


def build(mouth):
    teeth = mouth.pick(plan.CROOKED)
    crooked = cut_out(mouth, "zouxing", (0, 94), (250, 120),
                      masked(map(_footprint, teeth), _row(mouth, teeth, 0)), name="waiya")

    def wire(position, tooth):
        repainted = _footprint(tooth) + tube(_wire(teeth, position - 1), c.WHITE, 12, c.WHITE, 2)
        size = [side + 24 for side in tooth.size]
        return cut_out(mouth, "tiesi", tooth.centre, size, masked(repainted, _row(mouth, teeth, position)),
                       tag=position, opacity=1)

    def brackets(shape):
        picture = shared(f"waixing{shape}", (56, 56), group(bracket(shape), scale=_BRACKET_SCALE))
        return layer("", (put(picture, _bracket_place(tooth), tag=position, rotation=tooth.tilt, opacity=1)
                          for position, tooth in enumerate(teeth, 1)), tag=shape)

    return layer("zouxing", [crooked, layer("tiesi", (wire(*each) for each in enumerate(teeth, 1))),
                             layer("waixing", map(brackets, SHAPES))])
