"""The tutorial's spotlight: a hole in a dimmed screen, with a speech box on any of four sides."""

from art.areas.common.markers import DIM
from art.kit import icons, palette as c
from art.kit.layouts import caption, centred, middle, swatch
from art.kit.shapes import speech_bubble, tooth
from art.kit.svg import circle, group, oval_outline, path
from art.pipeline import Layout, node, sprite

HOLE_RADIUS = 122
TILE = 272
REACH = 2400  # beyond every edge of the screen from wherever the hole is
BOX = (316, 156)
TAIL = 36

# The side of the hole on which each box stands. The second fits on screen above every target the game uses.
SIDES = {1: (0, -1), 2: (0, 1), 3: (-1, 0), 4: (1, 0)}


def _dimming():
    """The tile with the hole, and four sheets that wheel around it without overlapping."""
    half = TILE // 2
    cut_out = f"M{-half} {-half}h{TILE}v{TILE}h{-TILE}Z" + oval_outline(0, 0, HOLE_RADIUS, HOLE_RADIUS)
    ring = centred("m_ui/spotlight.png", TILE, TILE,
                   path(cut_out, c.INK, None, fill_rule="evenodd", opacity=DIM),
                   circle(0, 0, HOLE_RADIUS, None, c.WHITE, 13), circle(0, 0, HOLE_RADIUS, None, c.GOLD, 7))
    sheet = swatch("m_ui/dimming.png", c.INK, DIM)
    corners = {(-half, half): (0, 0), (half, half): (0, 1), (half, -half): (1, 1), (-half, -half): (1, 0)}
    return [sprite(ring, "bg"),
            *(sprite(sheet, "bg", at=at, anchor=anchor, scale=REACH / sheet.width)
              for at, anchor in corners.items())]


def _speech_box(index):
    (w, h), (dx, dy) = BOX, SIDES[index]
    reach_x, reach_y = dx * (w / 2 + TAIL), dy * (h / 2 + TAIL)
    picture = centred(f"m_ui/speech_{index}.png", w + 2 * TAIL + 16, h + 2 * TAIL + 16,
                      speech_bubble(w, h, (-reach_x, reach_y), c.PAPER, 40),
                      group(tooth(mood="happy", width=6), at=(-w / 2 + 50, 0), scale=0.68, rotate=-8))
    more = centred("m_ui/speech_next.png", 40, 40, group(icons.play(c.MINT), scale=0.55))
    clearance = HOLE_RADIUS + 14
    return sprite(picture, f"duihua{index}", at=(reach_x + dx * clearance, reach_y + dy * clearance)).add(
        caption("info", 26, w - 104, at=middle(picture, 40)),
        sprite(more, "next", at=middle(picture, w / 2 - 34, 26 - h / 2)))


def resources():
    yield Layout("m_csb/xinshou.csb", node().add(*_dimming(), *map(_speech_box, SIDES)))
