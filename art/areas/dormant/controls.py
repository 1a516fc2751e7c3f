"""The frames of the node handle and the page dots of the paged tray."""

from art.kit import icons, palette as c
from art.kit.layouts import centred
from art.kit.shapes import dashed_ring
from art.kit.svg import around, circle, group, polar

RING = 124
SIZE = 300


def _knob(colour, icon):
    return circle(0, 0, 23, colour, width=4) + group(icon, scale=0.55)


def _handle(path, *knobs):
    return centred(path, SIZE, SIZE, dashed_ring(RING, dashes=20), *knobs)


def resources():
    arrows = around(4, group(_knob(c.SKY, icons.arrow(turn=-90)), at=(0, -RING)))
    yield _handle("common/selectflag.png", arrows, group(_knob(c.ORANGE, icons.again()), at=polar(RING, 45)))
    # Serves the handle that only turns and the one that only moves, so it promises neither.
    yield _handle("common/selectflag_nomove.png", around(4, circle(0, -RING, 13, c.GOLD, width=4), start=45))
    yield centred("common/page_c.png", 24, 24, circle(0, 0, 10, c.ORANGE, width=3))
    yield centred("common/page_n.png", 24, 24, circle(0, 0, 7, c.WHITE, c.SLATE, 3))
