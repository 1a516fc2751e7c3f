"""Draws built layouts and skeletons at rest, one over the other: python3 -m art.preview FILE... -o x.png"""

import argparse
import json
import struct
from html import escape
from pathlib import Path

from .pipeline import Picture
from .pipeline.build import SEARCH_PATHS
from .pipeline.picture import embed


class Preview:
    """Turns one built file into SVG markup with y up. Tints, wrapping and particles are left out."""

    def __init__(self, path, options):
        self.options = options
        self.root = json.loads(self._read(path))["root"]
        self.atlas = path.replace("_ske.json", "_tex") if path.endswith("_ske.json") else None

    def markup(self, node):
        name = node.get("name")
        shown = node.get("visible", True) or self.options.all or name in self.options.show
        if not shown or name in self.options.hide:
            return ""
        (width, height), own = self._content(node)
        children = sorted(node.get("children", []), key=lambda child: child.get("z", 0))
        behind = "".join(self.markup(child) for child in children if child.get("z", 0) < 0)
        before = "".join(self.markup(child) for child in children if child.get("z", 0) >= 0)
        (x, y), (sx, sy), (ax, ay) = node.get("at", (0, 0)), node.get("scale", (1, 1)), node["anchor"]
        flip = f'{-1 if node.get("flipX") else 1} {1 if node.get("flipY") else -1}'
        return (f'<g opacity="{node.get("opacity", 255) / 255}" transform="translate({x} {y}) rotate('
                f'{-node.get("rotation", 0)}) scale({sx} {sy}) translate({-ax * width} {-ay * height})">'
                f'{behind}<g transform="translate({width / 2} {height / 2}) scale({flip}) '
                f'translate({-width / 2} {-height / 2})">{own}</g>{before}</g>')

    def _content(self, node):
        if "picture" in node:
            data = self._read(f"{self.atlas}.png" if self.atlas else node["picture"])
            size = struct.unpack(">II", data[16:24])
            parts = json.loads(self._read(f"{self.atlas}.json"))["parts"] if self.atlas else {}
            x, y, width, height = parts.get(node["picture"], (0, 0, *size))
            image = embed(data, "png", -x, -y, *size)
            return (width, height), f'<svg width="{width}" height="{height}">{image}</svg>'
        if "text" in node:
            em = node["fontSize"]
            width, height = node.get("box", (len(node["text"]) * em * 0.6, em))
            fill = bytes(node.get("colour", [255] * 3)).hex()
            edge = bytes(node.get("outlineColour", [0] * 3)).hex()
            return (width, height), (
                f'<text x="{width / 2}" y="{height / 2 + em * 0.35}" font-size="{em}" text-anchor="middle" '
                f'fill="#{fill}" stroke="#{edge}" stroke-width="{2 * node.get("outlineWidth", 0)}" '
                f'paint-order="stroke" font-family="WenQuanYi Micro Hei">{escape(node["text"])}</text>')
        return node.get("size", (0, 0)), ""

    def _read(self, name):
        places = [self.options.resources / folder / name for folder in SEARCH_PATHS]
        return next((place for place in places if place.exists()), places[0]).read_bytes()


def main():
    parser = argparse.ArgumentParser(prog="python3 -m art.preview", description=__doc__)
    parser.add_argument("files", nargs="+", metavar="FILE[@X,Y]", help="a resource path, and its origin")
    parser.add_argument("-o", "--output", required=True, type=Path)
    parser.add_argument("-r", "--resources", default=Path("build/resources"), type=Path)
    parser.add_argument("--size", default="680x1210", metavar="WxH")
    parser.add_argument("--all", action="store_true", help="draw hidden nodes too")
    parser.add_argument("--show", nargs="+", default=[], metavar="NAME", help="hidden nodes to draw")
    parser.add_argument("--hide", nargs="+", default=[], metavar="NAME", help="nodes to leave out")
    options = parser.parse_args()
    width, height = map(int, options.size.split("x"))
    body = '<rect width="100%" height="100%" fill="#9aa"/>'
    for path, _, origin in (file.partition("@") for file in options.files):
        preview = Preview(path, options)
        body += (f'<g transform="translate(0 {height}) scale(1 -1) translate({origin or 0})">'
                 f'{preview.markup(preview.root)}</g>')
    Picture("preview.png", width, height, body).write(options.output)


if __name__ == "__main__":
    main()
