"""Furnishings of the clinic's rooms: pale and without ink. Standing things have their feet on the origin."""

from art.kit import palette as c
from art.kit.shapes import TOOTH_OUTLINE, cloud, face, ground_shadow, heart
from art.kit.svg import (around, box, circle, clip, curve, ellipse, group, line, mirrored, path, polygon,
                         rect, rounded_outline, shaded)

PASTELS = tuple(c.tint(colour, 0.35) for colour in (c.ROSE, c.GOLD, c.MINT, c.SKY, c.VIOLET))


def block(x, y, w, h, colour, radius=0):
    """A flat rectangle."""
    return rect(x, y, w, h, colour, radius, None)


def cushion(x, y, w, h, colour, radius):
    """A rounded solid with a little shade along its lower edge."""
    return shaded(rounded_outline(x, y, w, h, radius), colour, shadow=c.shade(colour, 0.08), offset=(0, -8),
                  stroke=None)


def pale_tooth():
    """A smiling tooth for posters and signs, 96 x 108."""
    return (shaded(TOOTH_OUTLINE, c.WHITE, shadow=c.ENAMEL_SHADE, offset=(-8, -3), stroke=None)
            + group(face("smile"), at=(0, -11), opacity=0.65))


def bunting(w, sag, count):
    """A string of flags from the origin to w on its right."""
    def flag(index):
        along = (index + 0.5) / count
        return group(polygon([(-19, 0), (19, 0), (0, 44)], PASTELS[index % len(PASTELS)], None),
                     at=(w * along, 4 * sag * along * (1 - along)), rotate=230 * sag / w * (1 - 2 * along))

    return group(map(flag, range(count))) + curve(f"M0 0Q{w / 2} {2 * sag} {w} 0", c.WHITE, 5)


def window():
    """A window with curtains and a view, 250 x 280, around the origin."""
    view = (block(-90, -115, 180, 230, c.WINDOW_SKY) + circle(40, -62, 24, c.LEMON, None)
            + group(cloud(), at=(-12, -34), scale=0.6) + ellipse(-50, 120, 110, 70, c.tint(c.LEAF, 0.3), None)
            + ellipse(70, 130, 110, 64, c.LEAF, None))
    drape = (path("M-116-124H-44Q-48-30-98 14Q-84 60-88 104H-116Z", c.PINK, None)
             + curve("M-92-116Q-90-50-106-4M-68-116Q-70-64-92-18", c.shade(c.PINK, 0.08), 4)
             + block(-119, 6, 28, 13, c.LEMON, 6))
    return (clip(rounded_outline(-90, -115, 180, 230, 20), view) + box(180, 230, None, 20, c.WHITE, 14)
            + curve("M0-115V115M-90 14H90", c.WHITE, 7) + cushion(-108, 110, 216, 22, c.WHITE, 10)
            + mirrored(drape) + line(-119, -126, 119, -126, c.WOOD, 11))


def sofa():
    """A sofa with a cushion, 320 x 200."""
    seat = c.mix(c.PINK, c.ROSE, 0.3)
    buttons = mirrored(circle(x, -150, 5, seat, None) for x in (30, 88))
    return (ground_shadow(158, 13) + mirrored(block(-128, -30, 20, 30, c.WOOD, 7))
            + cushion(-136, -196, 272, 130, c.PINK, 46) + buttons
            + group(heart(c.LEMON, None), at=(-58, -122), rotate=-12, scale=0.95)
            + cushion(-140, -62, 280, 42, seat, 16)
            + mirrored(cushion(-118, -92, 117, 42, c.tint(c.PINK, 0.2), 18))
            + mirrored(cushion(-158, -122, 50, 100, seat, 24)))


def plant():
    """A potted plant, 170 x 250."""
    def leaf(turn, scale, colour):
        blade = path("M0 0C-36-50-34-120 0-164C34-120 36-50 0 0Z", colour, None)
        return group(blade, line(0, -6, 0, -126, c.tint(colour, 0.35), 4), at=(0, -72), rotate=turn,
                     scale=scale)

    deep = c.mix(c.LEAF, "#3FA57C", 0.45)
    clay = "#FFB199"
    return (ground_shadow(52, 9) + leaf(-40, 0.72, deep) + leaf(38, 0.76, deep) + leaf(-14, 0.95, c.LEAF)
            + leaf(13, 1.05, c.tint(c.LEAF, 0.12))
            + shaded("M-42-70H42L33-8Q32 0 24 0H-24Q-32 0-33-8Z", clay, offset=(-10, 0), stroke=None)
            + cushion(-48, -84, 96, 26, c.tint(clay, 0.2), 9))


def clock():
    """A wall clock, 96 across, around the origin."""
    return (circle(0, 0, 42, c.WHITE, c.tint(c.SKY, 0.35), 11)
            + around(12, circle(0, -29, 2.2, c.STEEL, None))
            + curve("M0-22V0L14 9", c.SLATE, 5) + circle(0, 0, 4.5, c.ROSE, None))


def poster(colour):
    """A framed picture of a tooth, 110 x 136, around the origin."""
    return box(102, 128, c.tint(colour, 0.45), 14, c.WHITE, 9) + group(pale_tooth(), scale=0.74)


def toys():
    """Building blocks and a ball, 170 x 90."""
    def brick(x, y, colour):
        return cushion(x, y, 44, 44, colour, 8) + circle(x + 22, y + 19, 9, c.tint(colour, 0.6), None)

    ball = (circle(0, 0, 28, PASTELS[0], None) + ellipse(0, 0, 13, 28, c.WHITE, None)
            + ellipse(0, 0, 5, 28, PASTELS[3], None))
    return (ground_shadow(84, 9) + brick(-76, -44, PASTELS[3]) + brick(-29, -44, PASTELS[1])
            + brick(-54, -88, PASTELS[4]) + group(ball, at=(50, -28), rotate=30))


def shelf():
    """A shelf of bottles and brushes, 190 x 100; the origin is the middle of its top."""
    def bottle(x, h, colour):
        return (block(x + 9, -h - 13, 22, 16, c.WHITE, 4) + cushion(x, -h, 40, h + 6, colour, 11)
                + block(x + 8, -h * 0.66, 24, h * 0.36, c.WHITE, 5))

    brush = group(line(0, 0, 0, -78, PASTELS[0], 7), block(2, -80, 12, 22, c.WHITE, 3), at=(56, -6),
                  rotate=12)
    return (bottle(-80, 62, PASTELS[4]) + bottle(-30, 46, PASTELS[1]) + brush
            + cushion(32, -42, 46, 48, PASTELS[3], 9)
            + cushion(-95, 0, 190, 18, c.WHITE, 8))
