"""Turns a drawing of any scale into a tightly cropped picture and the sprite that puts it back in place."""

import math
import re
from dataclasses import dataclass
from xml.etree import ElementTree

from art.kit import palette as c
from art.kit.svg import OUTLINE, group, number
from art.pipeline import Picture, sprite

from . import bounds

SCREEN = (680, 1210)
BELOW_SCREEN = -8  # where a figure that runs off the bottom edge may end
EVEN_WIDTHS = (OUTLINE, 2 * OUTLINE)


class _Survey:
    """One walk over a drawing, which measures it and evens out its outlines.

    Ink strokes of the kit's own width (or twice it) come out `weight` pixels wide (or twice that) whatever
    they are scaled by, so one drawing serves a portrait and a close-up. Other strokes scale as usual.
    """

    def __init__(self, markup, weight):
        self.weight = weight
        self.cutters = {}
        root = ElementTree.fromstring(markup)
        self.box = self._visit(root, 1)
        self.markup = ElementTree.tostring(root, encoding="unicode")

    def _visit(self, element, scale):
        if element.tag == "clipPath":
            self.cutters[f"url(#{element.get('id')})"] = bounds.union(map(self._shape, element))
            return None
        if element.tag != "g":
            box = self._shape(element)
            return box and bounds.grown(box, self._stroke(element, scale) / 2)
        transform = element.get("transform", "")
        for factors in re.findall(r"scale\(([^)]*)\)", transform):
            scale *= math.sqrt(abs(math.prod(bounds.numbers(factors))))
        box = bounds.union([self._visit(child, scale) for child in element])
        if element.get("clip-path"):
            box = bounds.overlap(box, self.cutters[element.get("clip-path")])
        return box and bounds.transformed(box, transform)

    def _stroke(self, element, scale):
        width = float(element.get("stroke-width", 0))
        if element.get("stroke") == c.INK and width in EVEN_WIDTHS:
            width *= self.weight / OUTLINE / scale
            element.set("stroke-width", number(width))
        return width

    @staticmethod
    def _shape(element):
        def read(*names):
            return [float(element.get(name)) for name in names]

        if element.tag == "ellipse":
            x, y, rx, ry = read("cx", "cy", "rx", "ry")
            return x - rx, y - ry, x + rx, y + ry
        if element.tag == "rect":
            x, y, width, height = read("x", "y", "width", "height")
            return x, y, x + width, y + height
        return bounds.path_box(element.get("d")) if element.tag == "path" else None


@dataclass(frozen=True)
class Stage:
    """Where drawings land in a layout: their origin (y up), their scale and their outline in pixels."""

    origin: tuple = (0, 0)
    scale: float = 1
    weight: float = OUTLINE

    def point(self, x, y):
        """Where a point of a drawing lies in the layout."""
        return self.origin[0] + x * self.scale, self.origin[1] - y * self.scale

    def cut(self, path, drawing, window=None, above=-math.inf):
        """The drawing as a picture: what there is of it above a height, or else a window of it.

        Both are given in the layout's terms, the window as (left, bottom, right, top).
        """
        x, y = self.origin
        survey = _Survey(group(drawing, at=(x, -y), scale=self.scale), self.weight)
        box = (window[0], -window[3], window[2], -window[1]) if window else bounds.grown(survey.box, 1)
        left, top = math.floor(box[0]), math.floor(box[1])
        picture = Picture(path, box[2] - left, min(box[3], -above) - top,
                          group(survey.markup, at=(-left, -top)))
        return Cutout(picture, (left + picture.width / 2, -top - picture.height / 2))

    def sprite(self, path, drawing, name="", **options):
        """A sprite that shows the drawing in its place."""
        return self.cut(path, drawing).sprite(name, **options)

    def icon(self, path, drawing, size):
        """A picture of the drawing, scaled to fit a size."""
        left, top, right, bottom = _Survey(group(drawing), 0).box
        scale = min((size[0] - self.weight) / (right - left), (size[1] - self.weight) / (bottom - top))
        return Stage(scale=scale, weight=self.weight).cut(path, drawing).picture


@dataclass(frozen=True)
class Cutout:
    """A picture and where its centre belongs."""

    picture: Picture
    centre: tuple

    def sprite(self, name="", pivot=None, **options):
        """A sprite in that place, which turns about the pivot (a point of the layout) or its centre."""
        pivot = pivot or self.centre
        anchor = [0.5 + (at - centre) / length
                  for at, centre, length in zip(pivot, self.centre, self.picture.size)]
        return sprite(self.picture, name, at=pivot, anchor=anchor, **options)
