"""The illnesses' tiles, shown in the album, on the scanner's strip and on the treatment tray."""

from art.areas.clinic.emblems import ILLNESSES
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import star
from art.kit.svg import circle, group, rounded_outline, shaded, text

TILE = 150


def icon_path(illness):
    """Where the game looks for an illness's tile."""
    return f"m_anniu/jibingtujian/m_yc_{illness}.png"


def tile(path, colour, sign):
    """A rounded tile with a sign on a pool of light."""
    side = TILE - 6
    board = shaded(rounded_outline(-side / 2, -side / 2, side, side, 34), c.tint(colour, 0.15),
                   circle(0, -2, 60, c.tint(colour, 0.5), None), offset=(0, -7))
    return centred(path, TILE, TILE, board, group(sign, at=(0, -1), scale=0.94))


NEW_BADGE = centred("m_ui/new.png", 72, 72, star(32, c.RED, width=4, points=10, inner=0.8),
                    group(text("新", 0, 0, 30, stroke=None), rotate=10))


def resources():
    for illness, (emblem, colour) in ILLNESSES.items():
        yield tile(icon_path(illness), colour, emblem("sad"))
