"""What tools are made of. A tool is drawn with its working end on the origin and its handle below it."""

from art.kit import palette as c
from art.kit.shapes import sparkles, star
from art.kit.svg import circle, curve, group, line, path, polygon, rounded_outline, shaded

FINE = 4


def solid(outline, colour, *details):
    """A part of a tool, lit from the left."""
    shadow = c.ENAMEL_SHADE if colour == c.WHITE else None
    return shaded(outline, colour, *details, shadow=shadow, offset=(-6, -2), width=FINE)


def block(top, bottom, width, colour, *details, radius=6, x=0):
    """A rounded part between two heights."""
    return solid(rounded_outline(x - width / 2, top, width, bottom - top, radius), colour, *details)


def gloss(x, top, bottom):
    """The highlight down a part's lit side."""
    return line(x, top, x, bottom, c.WHITE, 4, opacity=0.65)


def barrel(top, bottom, width, colour, *details, radius=None, x=0):
    """A glossy handle or bottle."""
    shine = gloss(x - width / 2 + 8, top + 14, top + (bottom - top) * 0.55)
    return block(top, bottom, width, colour, *details, shine, radius=radius or width / 2, x=x)


def taper(top, bottom, top_width, bottom_width, colour=c.STEEL, x=0):
    """A cone that joins a thin part to a thick one."""
    near, far = top_width / 2, bottom_width / 2
    return solid(f"M{x - near} {top}H{x + near}L{x + far} {bottom}H{x - far}Z", colour)


def bands(heights, colour, width=4):
    """Rings round a part, to be given to it as a detail."""
    return group(line(-120, y, 120, y, colour, width) for y in heights)


def switch(x, y, colour=c.ROSE, r=7):
    """A round push button."""
    return circle(x, y, r, colour, width=3) + circle(x - r * 0.3, y - r * 0.3, r * 0.25, c.WHITE, None)


def power_sign(colour=c.WHITE):
    """The on-off sign, 26 across."""
    return curve("M-7-8A11 11 0 1 0 7-8M0-13V-1", colour, 4)


def gem(x, y, r=12, colour=c.ROSE):
    """The cut stone that every premium tool wears."""
    cut = [(-12, -4), (-7, -10), (7, -10), (12, -4), (0, 12)]
    facets = polygon([(-4, -4), (0, -10), (4, -4), (0, 12)], c.tint(colour), None)
    return group(polygon(cut, colour, None), facets, polygon(cut, width=3), at=(x, y), scale=r / 12)


def wings(x, y, gap, size=1.0):
    """A pair of little wings, to be drawn behind a premium tool."""
    wing = group(path("M0 8C2-12 18-20 32-20Q34-10 25-6Q30 2 19 5Q19 15 0 16Z", c.WHITE, width=3.5),
                 at=(gap, 0), scale=size)
    return group(wing, group(wing, scale=(-1, 1)), at=(x, y))


def glints(*places):
    """Sparkles round a premium tool, at (x, y, radius) places."""
    return sparkles(places, c.LEMON, c.AMBER)


def star_cap(x, y, r=17):
    """The star on the end of a premium handle."""
    return group(star(r, c.LEMON, width=3.5), at=(x, y))


def grip(top, bottom, width, colour, premium=False, x=0):
    """The handle of a powered tool: coloured with a button, or gold with wings, a gem and stripes."""
    rings = (bottom - 34, bottom - 22)
    if not premium:
        return (barrel(top, bottom, width, colour, bands(rings, c.shade(colour, 0.3)), x=x)
                + switch(x, top + 30))
    return (wings(x, top + 32, width / 2 - 4, 0.8)
            + barrel(top, bottom, width, c.GOLD, bands(rings, c.ROSE, 6), x=x)
            + gem(x, top + 34)
            + glints((x + width / 2 + 16, bottom - 38, 10), (x - width / 2 - 14, bottom - 18, 7)))
