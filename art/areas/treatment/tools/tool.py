"""A tool's picture, composed so that its working end is where the game expects it."""

import math
from dataclasses import dataclass, replace
from functools import cached_property

from art.kit.svg import group
from art.pipeline import Picture, sprite

FOLDER = "m_zhenliao/gongju"
_EDGE = 5  # a working point on the picture's edge is drawn this far inside, to leave room for its outline


def turned(point, degrees):
    """A point (y up) turned clockwise about the origin."""
    sine, cosine = math.sin(math.radians(degrees)), math.cos(math.radians(degrees))
    return point[0] * cosine + point[1] * sine, point[1] * cosine - point[0] * sine


def held(size, offset, rotation=0):
    """The size and tip of a tool whose dragged copy works at an offset from the finger.

    The offset is in pixels of the picture, and the game does not turn it with the copy's rotation.
    """
    x, y = turned(offset, -rotation)
    return {"size": size, "tip": (size[0] / 2 + x, size[1] / 2 + y)}


@dataclass(frozen=True)
class Tool:
    """A drawing, turned clockwise and zoomed about its working end, which lands on tip (y up)."""

    file: str
    drawing: str
    size: tuple
    tip: tuple
    turn: float = 0
    zoom: float = 1
    shrink: float = 1  # of its picture for a tray
    scale: float = 1  # in a tray
    rotation: float = 0  # in a tray
    lying: bool = False
    folder: str = FOLDER

    @cached_property
    def picture(self):
        """The tool as a picture."""
        x, y = (min(max(along, _EDGE), side - _EDGE) for along, side in zip(self.tip, self.size))
        body = group(self.drawing, at=(x, self.size[1] - y), rotate=self.turn, scale=self.zoom)
        return Picture(f"{self.folder}/{self.file}.png", *self.size, body)

    def variant(self, file, **changes):
        """The same tool in another file, with another drawing or pose."""
        return replace(self, file=file, **changes)

    def resized(self, file, factor):
        """The same pose, drawn bigger or smaller."""
        return self.variant(file, size=tuple(round(side * factor) for side in self.size),
                            zoom=self.zoom * factor,
                            tip=tuple(along * factor for along in self.tip), shrink=1)

    def in_tray(self):
        """The tool as a tray shows it: drawn small, since scaling would shrink its tick too."""
        return self if self.shrink == 1 else self.resized(f"{self.file}_tuopan", self.shrink)

    def anchored(self, name, at, **common):
        """A sprite whose anchor, and so its position, is its working end."""
        anchor = tuple(along / side for along, side in zip(self.tip, self.size))
        return sprite(self.picture, name, at=at, anchor=anchor, **common)

    def placed(self, name, tip_at, rotation=0, scale=1, **common):
        """A sprite, anchored at its centre, whose working end is at that position."""
        x, y = turned([(along - side / 2) * scale for along, side in zip(self.tip, self.size)], rotation)
        return sprite(self.picture, name, at=(tip_at[0] - x, tip_at[1] - y), rotation=rotation, scale=scale,
                      **common)
