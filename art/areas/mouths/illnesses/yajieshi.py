"""Calculus: pebbles along the gum line, the grit that is spat out, and cracks from gargling too long."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cracks, layer, over_tooth, shared, strew
from art.kit import palette as c
from art.kit.svg import curve, group, outline_of, shaded

STONE = "#D2A56A"
_PEBBLE = ((-10, -3), (-4, -9), (6, -8), (11, 0), (6, 8), (-7, 7))
_CRUST = ((-0.32, 9, 1.0, 20), (0.32, 10, 1.05, 100), (0.02, 12, 0.9, 200), (-0.17, -3, 1.15, 60),
          (0.2, -3, 1.0, 300))
_GRIT = ((-132, 26, 0), (-76, 10, 50), (-34, 46, 130), (14, 8, 210), (70, 40, 80), (124, 16, 320))


def pebble(scale=1.0, colour=STONE):
    """A bit of calculus round the origin, 22 across at scale 1."""
    corners = outline_of([(x * scale, y * scale) for x, y in _PEBBLE])
    facet = group(curve("M-6-2L-2-5H3", c.tint(colour, 0.6), 2), scale=scale)
    return shaded(corners, colour, facet, offset=(-3, -3), stroke=c.shade(STONE, 0.65), width=2.5)


def _crust(tooth):
    colours = (STONE, c.tint(STONE, 0.3), c.shade(STONE, 0.12))
    return tooth.place(group(pebble(scale, colours[(index + tooth.tag) % 3]),
                             at=(across * tooth.width, along), rotate=turn + 40 * tooth.tag)
                       for index, (across, along, scale, turn) in enumerate(_CRUST))


def build(mouth):
    crusts = (over_tooth(mouth, "yajieshi", tooth, _crust(tooth), margin=6)
              for tooth in mouth.pick(plan.CALCULUS))
    cracked = cracks(mouth, "liehen", plan.CALCULUS_CRACKS, visible=False)
    return layer("yajieshi", [layer("yajieshi", crusts), cracked])


def debris():
    """The grit, which floats on the rinse water."""
    pictures = [shared(f"yajieshi_zha{index}", (26 * scale, 24 * scale), pebble(scale))
                for index, scale in enumerate((1.5, 1.1), 1)]
    grit = strew("yajieshi_zha", pictures, _GRIT)
    grit.visible = False
    return grit
