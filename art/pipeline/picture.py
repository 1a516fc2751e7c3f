"""Pictures: drawn as SVG, shipped as PNG."""

import base64
import math

from .resource import Resource, run_tool


class Picture(Resource):
    """A PNG of width x height pixels. The body is SVG markup (y down), or anything whose str() is."""

    def __init__(self, path, width, height, svg_body):
        super().__init__(path)
        self.width = math.ceil(width)
        self.height = math.ceil(height)
        self.body = svg_body

    @property
    def size(self):
        return self.width, self.height

    def source(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'width="{self.width}" height="{self.height}">{self.body}</svg>').encode()

    def write(self, target):
        run_tool("rsvg-convert", "--unlimited", "--output", target, stdin=self.source())


def embed(data, media_type, x, y, width, height):
    """Markup that shows a whole SVG or PNG file, clipped to its box and with its ids kept to itself."""
    return (f'<image x="{x}" y="{y}" width="{width}" height="{height}" preserveAspectRatio="none" '
            f'href="data:image/{media_type};base64,{base64.b64encode(data).decode()}"/>')
