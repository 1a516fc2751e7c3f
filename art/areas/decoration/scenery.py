"""The dressing room and the three backgrounds of the show, each 680 x 1210 from its top left corner.

The patient covers the middle below y 400, and screens of other shapes crop 70 off each side or 150 off the
top and the bottom. So what is worth seeing lies in an arch around the head.
"""

import random

from art.areas.clinic.furniture import PASTELS, block, bunting, cushion, plant
from art.kit import palette as c
from art.kit.layouts import CENTRE, HEIGHT, WIDTH, screen
from art.kit.shapes import cloud, face, sparkles, star
from art.kit.svg import (around, circle, clip, curve, ellipse, fade, glow, group, line, mirrored,
                         oval_outline, path, polar, polygon, rounded_outline, shaded)
from art.pipeline import Layout, Picture, sprite

RAINBOW = tuple(c.tint(colour, 0.2) for colour in (c.RED, c.ORANGE, c.LEMON, c.LIME, c.SKY, c.VIOLET))
CASTLE_WALL = "#D9B8EE"


def _soft(outline, colour, *details):
    """A solid without ink, which stays behind the patient."""
    return shaded(outline, colour, *details, shadow=c.shade(colour, 0.1), stroke=None)


def _sky(top, bottom):
    return fade(0, 0, WIDTH, HEIGHT, top, bottom)


def _mirror():
    """An arched mirror in a ring of bulbs, around the middle of its arch."""
    def arch(radius):
        return f"M{-radius} 420V0A{radius} {radius} 0 0 1 {radius} 0V420Z"

    def bulb(x, y):
        return (glow(x, y, 40, c.WHITE, 0.9) + circle(x, y, 15, c.LEMON, None)
                + circle(x - 4, y - 4, 5, c.WHITE, None))

    gleams = group(block(-150, -400, 70, 900, c.WHITE), block(-56, -400, 22, 900, c.WHITE), rotate=32,
                   opacity=0.5)
    places = [polar(256, turn) for turn in range(-90, 91, 20)]
    places += [(side * 256, y) for side in (-1, 1) for y in range(90, 400, 90)]
    return (_soft(arch(284), c.tint(c.ROSE, 0.42)) + path(arch(230), c.WHITE, None)
            + clip(arch(220), fade(-220, -220, 440, 640, c.WINDOW_SKY, c.ICE), gleams)
            + group(bulb(*place) for place in places))


def dressing_room():
    wall = c.tint(c.VIOLET, 0.78)
    stripes = group(block(x, 0, 40, HEIGHT, c.tint(wall, 0.35)) for x in range(0, WIDTH, 80))
    bow = mirrored(_soft("M0 0C20-44 78-48 78 0C78 44 20 40 0 0Z", c.tint(c.GOLD, 0.2))) + circle(
        0, 0, 17, c.tint(c.ORANGE, 0.1), None)
    drawers = mirrored(cushion(60, 46, 200, 84, c.tint(c.PINK, 0.4), 16), circle(160, 84, 10, c.WHITE, None))
    table = (mirrored(block(236, 150, 34, 90, c.tint(c.WOOD, 0.2), 12))
             + cushion(-284, 10, 568, 150, c.PINK, 22)
             + drawers + cushion(-312, -6, 624, 34, c.WHITE, 16))
    return (block(0, 0, WIDTH, HEIGHT, wall) + stripes + block(0, 1030, WIDTH, 180, c.FLOOR_MINT)
            + block(0, 1014, WIDTH, 20, c.WHITE) + group(bunting(700, 52, 11), at=(-10, 92))
            + group(_mirror(), at=(340, 500)) + group(bow, at=(340, 214)) + group(table, at=(340, 900))
            + _both_sides(group(plant(), at=(-272, 896), scale=0.5))
            + sparkles([(66, 262, 20), (112, 214, 11), (612, 250, 22), (574, 206, 10)]))


def _both_sides(*parts):
    """The fragments, measured from the screen's middle line, and their reflection."""
    return group(mirrored(*parts), at=(WIDTH / 2, 0))


def _flower(colour):
    return (line(0, 0, 0, 62, c.shade(c.LEAF, 0.12), 6) + around(5, ellipse(0, -17, 12, 15, colour, None))
            + circle(0, 0, 10, c.GOLD, None))


def _balloon(colour):
    return (curve("M0 52Q-14 100 4 140T0 230", c.WHITE, 3)
            + polygon([(0, 44), (-9, 60), (9, 60)], colour, None)
            + _soft(oval_outline(0, 0, 42, 50), colour,
                    curve("M-26-12Q-23-30-8-35", c.WHITE, 7, opacity=0.7)))


def _tree():
    crown = group(circle(x, y, r, c.mix(c.LEAF, "#3FA57C", 0.3), None)
                  for x, y, r in ((0, -170, 62), (-46, -120, 50), (46, -120, 50), (0, -112, 50)))
    fruit = group(circle(x, y, 10, RAINBOW[0], None)
                  for x, y in ((-20, -180), (28, -150), (-48, -112), (50, -104)))
    return block(-13, -90, 26, 96, c.WOOD, 8) + crown + fruit


def meadow():
    """A rainbow over a flowering meadow."""
    rainbow = group(circle(340, 600, 392 - 28 * band, None, colour, 29)
                    for band, colour in enumerate(RAINBOW))
    sun = (around(12, line(0, -66, 0, -84, c.LEMON, 11)) + circle(0, 0, 54, c.LEMON, None)
           + group(face("happy"), opacity=0.7))
    clouds = ((20, 610, 1.7), (660, 610, 1.7), (150, 196, 0.95), (330, 128, 0.6), (30, 70, 0.9))
    balloons = ((78, 372, -10, RAINBOW[0]), (132, 318, 6, RAINBOW[5]), (606, 404, 9, c.tint(c.MINT, 0.1)))
    flowers = ((36, 960), (96, 1010), (30, 1090), (92, 1150), (644, 950), (590, 1016), (650, 1080),
               (596, 1146))
    return (_sky("#8FD8FA", "#F2FCFF") + clip(rounded_outline(0, 0, WIDTH, 620, 0), rainbow)
            + group(sun, at=(548, 226))
            + group(group(cloud(), at=(x, y), scale=size) for x, y, size in clouds)
            + ellipse(110, 980, 400, 190, c.tint(c.LIME, 0.45), None)
            + ellipse(640, 1000, 420, 190, c.tint(c.LEAF, 0.25), None)
            + group(_tree(), at=(52, 860), scale=0.85) + group(_tree(), at=(636, 880), scale=0.75)
            + ellipse(340, 1200, 760, 290, c.mix(c.LIME, c.LEAF, 0.5), None)
            + group(group(_balloon(colour), at=(x, y), rotate=turn) for x, y, turn, colour in balloons)
            + group(group(_flower((c.WHITE, *PASTELS[::4])[index % 3]), at=place)
                    for index, place in enumerate(flowers)))


def _eye(x, y):
    return circle(x, y, 6, c.NAVY, None) + circle(x - 2, y - 2, 2, c.WHITE, None)


def _fish(colour):
    stripes = curve("M-4-34Q8 0-4 34M20-30Q30 0 20 30", c.WHITE, 9, opacity=0.85)
    return (path("M32 0L70-28Q62 0 70 28Z", c.shade(colour, 0.08), None)
            + path("M-14-26Q4-52 26-22Z", c.shade(colour, 0.08), None)
            + _soft(oval_outline(0, 0, 46, 32), colour, stripes) + _eye(-24, -7)
            + curve("M-36 9Q-29 15-22 10", c.NAVY, 3))


def _whale():
    body = ("M-110 10C-110-70 10-84 56-20C72 2 94-6 98-36C80-46 74-62 78-76C94-74 106-64 110-54"
            "C118-64 132-68 146-64C146-48 136-36 122-32C122 40 60 70-20 70C-80 70-110 50-110 10Z")
    return (_soft(body, c.tint(c.VIOLET, 0.25), ellipse(-30, 76, 104, 42, c.tint(c.VIOLET, 0.75), None))
            + path("M-2 30Q10 68 42 62Q38 36 20 24Z", c.VIOLET, None) + _eye(-58, -2)
            + ellipse(-42, 16, 11, 7, c.PINK, None) + curve("M-100 20Q-82 32-64 20", c.NAVY, 4))


def _jellyfish():
    arms = group(curve(f"M{x} 10q-10 18 0 34t0 34", c.tint(c.PINK, 0.3), 7) for x in (-24, -8, 8, 24))
    return (arms + _soft("M-44 12C-46-54 46-54 44 12Q0 24-44 12Z", c.PINK) + _eye(-14, -8) + _eye(14, -8)
            + curve("M-6 3Q0 9 6 3", c.NAVY, 3))


def _sea_garden():
    weed = group(curve(f"M{x} 0q-26-50 0-100t0-100" + "t0-100" * more, colour, 20)
                 for x, more, colour in ((-318, 2, c.MINT), (-280, 1, c.LEAF),
                                         (-246, 0, c.tint(c.LIME, 0.2))))
    coral = curve("M-290 70V-40M-290 30Q-334 20-332-20M-290 10Q-250 0-250-44", c.tint(c.ROSE, 0.2), 20)
    return group(weed, coral, at=(0, 1070))


def sea():
    """Under the sea."""
    beams = group(polygon([(x, 0), (x + 70, 0), (x + 30 + lean * 2, 1000), (x - 110 + lean * 2, 1000)],
                          c.WHITE, None, opacity=0.1)
                  for x, lean in ((60, -40), (250, 0), (440, 50), (620, 90)))
    surface = path("M0 0H680V70" + "q-42.5 34-85 0" * 8 + "Z", c.WHITE, None, opacity=0.35)
    fishes = ((560, 214, 1, c.ORANGE), (478, 160, 0.6, c.GOLD), (612, 132, 0.5, c.tint(c.ROSE, 0.2)),
              (70, 470, -0.8, c.GOLD), (630, 690, 0.7, c.tint(c.ROSE, 0.2)), (40, 600, -0.5, c.ORANGE))
    bubbles = ((300, 170, 20), (338, 122, 13), (372, 214, 9), (46, 180, 14), (126, 398, 11), (500, 300, 12),
               (650, 300, 17), (640, 570, 12), (30, 380, 9))
    return (_sky("#7FE6F0", "#4A9BE8") + beams + surface
            + group(_whale(), at=(170, 262), scale=(-0.95, 0.95), rotate=-8)
            + group(_jellyfish(), at=(596, 392), rotate=10)
            + group(group(_fish(colour), at=(x, y), scale=(size, abs(size))) for x, y, size, colour in fishes)
            + group(circle(x, y, r, c.tint(c.AQUA, 0.4), c.WHITE, 3, opacity=0.7)
                    + circle(x - r / 3, y - r / 3, r / 4, c.WHITE, None) for x, y, r in bubbles)
            + ellipse(340, 1230, 640, 210, "#FBE3B0", None) + _both_sides(_sea_garden())
            + group(star(30, c.ORANGE, None), at=(60, 1172), rotate=14))


def _tower(width, height, roof):
    half = width / 2
    eave = half + 12
    peak = -height - width * 1.25
    window = path("M-11 0V-22A11 11 0 0 1 11-22V0Z", c.LEMON, None)
    return (_soft(rounded_outline(-half, -height, width, height, 4), "#FBE4F4")
            + group(group(window, at=(0, y)) for y in range(66 - height, -40, 110))
            + line(0, peak, 0, peak - 30, c.WHITE, 4)
            + polygon([(0, peak - 32), (30, peak - 22), (0, peak - 12)], c.GOLD, None)
            + _soft(f"M{-eave} {-height}L0 {peak}L{eave} {-height}Q0 {16 - height} {-eave} {-height}Z", roof))


def _wall(width, height):
    """Battlements to the left of the origin."""
    merlons = group(block(-x - 28, -height - 24, 28, 30, CASTLE_WALL, 4) for x in range(18, width, 46))
    bricks = group(block(-x - row % 2 * 30, 30 - height + 52 * row, 34, 14, c.tint(CASTLE_WALL, 0.35), 5)
                   for row in range(height // 52) for x in range(50, width, 66))
    return block(-width, -height, width + 1, height, CASTLE_WALL) + merlons + bricks


def _firework(radius, colour):
    return (glow(0, 0, radius * 1.2, colour, 0.3)
            + around(12, line(0, -radius * 0.42, 0, -radius * 0.8, colour, 6),
                     circle(0, -radius, 5, c.WHITE, None))
            + around(12, circle(0, -radius * 0.62, 3.5, c.tint(colour), None), start=15)
            + star(radius * 0.2, c.WHITE, None))


def castle():
    """A castle in the clouds, under fireworks."""
    dice = random.Random(7)
    stars = [(dice.randrange(WIDTH), dice.randrange(640), dice.randrange(4, 11)) for _ in range(46)]
    moon = glow(0, 0, 100, c.LEMON, 0.35) + path("M14-54A56 56 0 1 0 52 22A46 46 0 0 1 14-54Z", c.LEMON, None)
    fireworks = ((170, 210, 78, c.ROSE), (420, 150, 52, c.MINT), (46, 96, 50, c.GOLD), (630, 84, 48, c.SKY),
                 (630, 340, 40, c.GOLD))
    wing = group(group(_tower(74, 640, c.SKY), at=(-188, 0)), _wall(340, 330),
                 group(_tower(80, 540, c.ROSE), at=(-286, 0)), at=(0, 1080))
    keep = group(mirrored(_wall(190, 540)), _tower(110, 690, c.ROSE), at=(WIDTH / 2, 1080))
    clouds = group(group(cloud(colour), at=(x, y), scale=size) for x, y, size, colour in (
        (-130, 1090, 2.2, c.PINK), (-310, 1060, 1.9, c.tint(c.PINK)), (-250, 1190, 3, c.WHITE),
        (-40, 1200, 2.4, c.WHITE)))
    return (_sky("#3C3A94", "#C77FD8") + sparkles(stars, c.tint(c.LEMON)) + group(moon, at=(556, 222))
            + group(group(_firework(radius, c.tint(colour, 0.2)), at=(x, y))
                    for x, y, radius, colour in fireworks)
            + keep + _both_sides(wing, clouds))


BACKGROUNDS = (meadow, sea, castle)


def _backdrop(scene, **common):
    return sprite(Picture(f"m_zhuangshi/bj/{scene.__name__}.png", WIDTH, HEIGHT, scene()), at=CENTRE,
                  **common)


def resources():
    yield Layout("m_csb/zhuangshi_bj.csb", screen(_backdrop(dressing_room)))
    yield Layout("m_csb/zhanshi_bj.csb", screen(*(
        _backdrop(scene, tag=number, visible=number == 1)
        for number, scene in enumerate(BACKGROUNDS, start=1))))
