"""SVG fragments as plain strings, joined with + or group(). As in all SVG, y points down.

A filled shape has the ink outline unless it is given stroke=None. Extra keywords become attributes:
opacity=0.5, stroke_dasharray="8 6".
"""

import hashlib
import math
from xml.sax.saxutils import escape

from art.kit.palette import INK, WHITE, shade

OUTLINE = 5
FONT = "WenQuanYi Micro Hei"


def number(value):
    """A number in its shortest form, to two decimals."""
    return f"{round(value, 2) + 0:g}"


def element(tag, content=None, **attributes):
    """Any element. Attributes that are None are left out."""
    written = "".join(
        f' {name.replace("_", "-")}="{number(value) if isinstance(value, float) else value}"'
        for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}/>" if content is None else f"<{tag}{written}>{content}</{tag}>"


def _paint(fill, stroke, width):
    if not stroke:
        return {"fill": fill or "none"}
    return {"fill": fill or "none", "stroke": stroke, "stroke_width": width,
            "stroke_linejoin": "round", "stroke_linecap": "round"}


def _content_id(content):
    """Equal definitions share an id and different ones never clash, however fragments are combined."""
    return "d" + hashlib.sha1(content.encode()).hexdigest()[:10]


def path(d, fill=None, stroke=INK, width=OUTLINE, **extra):
    """A path, unfilled by default."""
    return element("path", d=d, **{**_paint(fill, stroke, width), **extra})


def rect(x, y, w, h, fill=None, radius=0, stroke=INK, width=OUTLINE, **extra):
    """A rectangle from its top left corner."""
    return element("rect", x=x, y=y, width=w, height=h, rx=radius or None,
                   **{**_paint(fill, stroke, width), **extra})


def box(w, h, fill=None, radius=0, stroke=INK, width=OUTLINE, **extra):
    """A rectangle centred on the origin."""
    return rect(-w / 2, -h / 2, w, h, fill, radius, stroke, width, **extra)


def ellipse(x, y, rx, ry, fill=None, stroke=INK, width=OUTLINE, **extra):
    """An ellipse from its centre."""
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, **{**_paint(fill, stroke, width), **extra})


def circle(x, y, r, fill=None, stroke=INK, width=OUTLINE, **extra):
    """A circle from its centre."""
    return ellipse(x, y, r, r, fill, stroke, width, **extra)


def line(x1, y1, x2, y2, stroke=INK, width=OUTLINE, **extra):
    """A straight line with round ends."""
    return path(f"M{number(x1)} {number(y1)}L{number(x2)} {number(y2)}", None, stroke, width, **extra)


def curve(d, stroke=INK, width=OUTLINE, **extra):
    """An unfilled path: a smile, a crease, a highlight."""
    return path(d, None, stroke, width, **extra)


def tube(d, colour, thickness, stroke=INK, width=OUTLINE):
    """A thick outlined line: an arm, a hose, a handle."""
    return curve(d, stroke, thickness + 2 * width) + curve(d, colour, thickness)


def outline_of(points):
    """The path data of a closed run of points."""
    return "M" + "L".join(f"{number(x)} {number(y)}" for x, y in points) + "Z"


def smooth_outline_of(points):
    """The path data of a closed, rounded curve that the points pull on: a blob."""
    middles = [((ax + bx) / 2, (ay + by) / 2) for (ax, ay), (bx, by) in zip(points, [*points[1:], points[0]])]
    bends = "".join("Q" + " ".join(map(number, (*point, *middle))) for point, middle in zip(points, middles))
    return f"M{number(middles[-1][0])} {number(middles[-1][1])}{bends}Z"


def polygon(points, fill=None, stroke=INK, width=OUTLINE, **extra):
    """A closed shape through (x, y) points."""
    return path(outline_of(points), fill, stroke, width, **extra)


def polar(radius, degrees):
    """The point at that distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def _joined(parts):
    return "".join(part if isinstance(part, str) else _joined(part) for part in parts if part)


def group(*parts, at=None, rotate=None, scale=None, opacity=None):
    """Fragments (or iterables of them) scaled, then turned clockwise, then moved. scale may be (x, y)."""
    steps = []
    if at is not None:
        steps.append(f"translate({number(at[0])} {number(at[1])})")
    if rotate:
        steps.append(f"rotate({number(rotate)})")
    if scale is not None:
        across, down = scale if isinstance(scale, tuple) else (scale, scale)
        steps.append(f"scale({across:.4g} {down:.4g})")
    return element("g", _joined(parts), transform=" ".join(steps) or None, opacity=opacity)


def mirrored(*parts):
    """The fragments together with their reflection across x = 0."""
    content = _joined(parts)
    return content + group(content, scale=(-1, 1))


def around(count, *parts, start=0):
    """That many copies, turned evenly about the origin."""
    content = _joined(parts)
    return group(group(content, rotate=start + 360 * index / count) for index in range(count))


def clip(shape, *parts):
    """The fragments, cut to a shape: path data, or bare shape elements (not groups)."""
    cutter = shape if shape.startswith("<") else element("path", d=shape)
    name = _content_id(cutter)
    return element("clipPath", cutter, id=name) + element("g", _joined(parts), clip_path=f"url(#{name})")


def masked(stencil, *parts):
    """The fragments, shown only where the stencil (any fragments, strokes included) is white."""
    stencil = _joined([stencil])
    name = _content_id("mask" + stencil)
    return element("mask", stencil, id=name) + element("g", _joined(parts), mask=f"url(#{name})")


def shaded(d, fill, *details, shadow=None, offset=(-7, -7), stroke=INK, width=OUTLINE):
    """The house style for a solid: flat fill, a crescent of shade, details cut to the shape, the outline."""
    lit = group(path(d, fill, None), at=offset)
    inside = clip(d, path(d, shadow or shade(fill, 0.14), None), lit, *details)
    return inside + (curve(d, stroke, width) if stroke else "")


def rounded_outline(x, y, w, h, radius):
    """The path data of a rounded rectangle, for shaded() and clip()."""
    r = min(radius, w / 2, h / 2)
    arc = f"a{r:g} {r:g} 0 0 1 "
    return (f"M{x + r:g} {y:g}h{w - 2 * r:g}{arc}{r:g} {r:g}v{h - 2 * r:g}{arc}{-r:g} {r:g}"
            f"h{2 * r - w:g}{arc}{-r:g} {-r:g}v{2 * r - h:g}{arc}{r:g} {-r:g}Z")


def oval_outline(x, y, rx, ry):
    """The path data of an ellipse, for shaded() and clip()."""
    arc = f"a{rx:g} {ry:g} 0 1 0 "
    return f"M{x - rx:g} {y:g}{arc}{2 * rx:g} 0{arc}{-2 * rx:g} 0Z"


def _gradient(tag, stops, shape, **geometry):
    content = "".join(element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)
                      for offset, colour, opacity in stops)
    name = _content_id(tag + content + repr(geometry))
    return element(tag, content, id=name, **geometry) + shape(f"url(#{name})")


def glow(x, y, r, colour=WHITE, opacity=1.0, core=0.0):
    """A soft light that is solid out to core (a fraction of r) and fades to nothing at r."""
    return _gradient("radialGradient", [(core, colour, opacity), (1, colour, 0)],
                     lambda fill: circle(x, y, r, fill, None))


def fade(x, y, w, h, top, bottom, opacities=(1, 1)):
    """A rectangle that blends from one colour at its top to another at its bottom."""
    return _gradient("linearGradient", [(0, top, opacities[0]), (1, bottom, opacities[1])],
                     lambda fill: rect(x, y, w, h, fill, stroke=None), x2=0, y2=1)


def greyed(*parts):
    """The fragments with their colour drained: something locked or not yet earned."""
    matrix = ".17 .34 .06 0 .36 " * 2 + ".17 .34 .06 0 .41 0 0 0 1 0"
    drain = element("filter", element("feColorMatrix", values=matrix), id="greyed",
                    color_interpolation_filters="sRGB")
    return drain + element("g", _joined(parts), filter="url(#greyed)")


def text(words, x, y, size, fill=WHITE, stroke=INK, width=None, anchor="middle", bold=True, **extra):
    """One line of text whose middle is at height y, outlined unless stroke is None."""
    paint = _paint(fill, stroke, size * 0.22 if width is None else width)
    return element("text", escape(str(words)), x=x, y=y + size * 0.36, font_family=FONT, font_size=size,
                   font_weight="bold" if bold else None, text_anchor=anchor, paint_order="stroke",
                   **{**paint, **extra})


def document(w, h, *parts, origin=(0, 0)):
    """A whole SVG file of that size, with the fragments' origin at the given point of it."""
    return element("svg", group(*parts, at=origin), xmlns="http://www.w3.org/2000/svg", width=w, height=h)
