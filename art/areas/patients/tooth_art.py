"""What can be put on the teeth: six colours, six patterns and six ornaments."""

from art.kit import palette as c
from art.kit.shapes import bolt, heart, sparkles, star
from art.kit.svg import circle, clip, curve, ellipse, group, mirrored, path, rect, shaded, tube

from .smiles import UPPER_CURVE
from .strokes import bow, flower, gem, shine, spot

RAINBOW = (c.RED, c.ORANGE, c.LEMON, c.LIME, c.SKY, c.VIOLET)
PLAIN_COLOURS = {0: c.WHITE, 1: "#FF9CC2", 2: "#7FD4FA", 3: "#86E3B4", 4: "#C2A0F8"}
RAINBOW_COLOUR, GOLD_COLOUR = 5, 6
ITEMS = range(1, 7)
MOTIF_SIZE = 90  # the width of tooth that a pattern is drawn for


def paint(colour, width, height):
    """The (fill, details) of a tooth of that size in a colour; 0 is natural."""
    if colour == RAINBOW_COLOUR:
        band = height / len(RAINBOW)
        return c.LEMON, group(rect(-width, index * band - height / 2, 2 * width, band + 1, c.tint(each, 0.15),
                                   stroke=None) for index, each in enumerate(RAINBOW))
    if colour == GOLD_COLOUR:
        gleam = curve(f"M{-width} {height * 0.5}L{width} {-height * 0.3}", c.tint(c.GOLD, 0.55), width * 0.24)
        return c.GOLD, gleam + sparkles([(width * 0.16, -height * 0.2, width * 0.17)])
    return PLAIN_COLOURS[colour], ""


def enamel(tooth, colour):
    """A tooth in a colour."""
    fill, details = paint(colour, tooth.width, tooth.height)
    x, y = -tooth.width * 0.28, tooth.height * 0.2
    return shaded(tooth.outline, fill, details, shine(f"M{x} {-y}V{y * 0.2}", 7, 0.7), offset=(-8, -5),
                  shadow=None if colour else c.ENAMEL_SHADE)


def motif(pattern, on_colour):
    """A pattern for one tooth: bright on natural teeth, white on coloured ones."""
    def ink(colour):
        return c.WHITE if on_colour else colour

    dots = ((-20, -30), (18, -22), (-4, 0), (-26, 24), (24, 16), (4, 38), (34, -48), (-40, -4))
    return {
        1: group(heart(ink(c.ROSE), None), scale=0.66),
        2: star(29, ink(c.GOLD), ink(c.GOLD), 6),
        3: group(spot(x, y, 9, 9, ink(RAINBOW[index % 6])) for index, (x, y) in enumerate(dots)),
        4: group(curve(f"M-60 {y}" + "q10-12 20 0q10 12 20 0" * 3, ink(c.SKY), 8) for y in (-24, 0, 24)),
        5: flower(31, ink(c.VIOLET), c.GOLD, stroke=None),
        6: group(bolt(ink(c.ORANGE), ink(c.ORANGE), 5), scale=1.1),
    }[pattern]


def patterned(tooth, pattern, on_colour):
    """The pattern, sized for the tooth and kept inside its outline."""
    fit = min(tooth.width, tooth.height) / MOTIF_SIZE
    inner = f'<path d="{tooth.outline}" transform="scale(0.93 0.95)"/>'
    return clip(inner, group(motif(pattern, on_colour), scale=fit))


def _butterfly():
    wings = (path("M0 0C-8-34-42-40-40-16Q-38 2 0 2Z", c.VIOLET) + spot(-25, -16, 7, 7, c.LEMON)
             + path("M0 2C-36-2-38 28-20 28Q-6 28 0 2Z", c.SKY) + spot(-19, 15, 4, 4, c.WHITE))
    return mirrored(wings, curve("M-1-14Q-4-26-11-30", width=3)) + ellipse(0, 2, 5, 17, c.GOLD)


def _bead(index):
    return circle(0, 0, 17, RAINBOW[index % 6]) + spot(-5, -6, 5, 4, c.WHITE, 0.8)


def _set_jewel(index):
    stone = (c.RED, c.SKY, c.MINT, c.VIOLET)[index % 4]
    return star(31, c.GOLD, points=8, inner=0.8, width=4) + group(gem(stone), scale=1.55)


CHARMS = {
    1: group(gem(c.AQUA), scale=2.7) + sparkles([(30, -28, 13)], c.LEMON, c.INK),
    2: star(36) + spot(-8, -7, 5, 5, c.WHITE, 0.8) + mirrored(spot(8, 2, 2.6, 3.4, c.INK))
    + curve("M-5 10Q0 14 5 10", width=2.6),
    4: group(bow(c.ROSE), scale=1.65),
    5: _butterfly(),
}
STRINGS = {3: (c.STEEL, _bead), 6: (c.GOLD, _set_jewel)}


def string(ornament, places):
    """An ornament that runs across the teeth, with a bead or jewel at each of the places."""
    colour, draw = STRINGS[ornament]
    wire = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in places)
    beads = group(group(draw(index), at=at) for index, at in enumerate(places))
    return tube(wire, colour, 7, width=4) + beads


def ornamented(smile, ornament):
    """An ornament on the upper teeth: strung across them all, or a charm on the two at the front."""
    if ornament in STRINGS:
        return string(ornament, [(tooth.x, -28 - tooth.x ** 2 * UPPER_CURVE) for tooth in smile.upper[1:-1]])
    middle = len(smile.upper) // 2
    return group(tooth.place(group(CHARMS[ornament], scale=min(tooth.width, 104) / 80))
                 for tooth in smile.upper[middle - 1:middle + 1])
