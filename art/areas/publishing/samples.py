"""The icons that the stand-in promotion server hands out: each toy by day and by night."""

from art.areas.publishing.toys import TOYS
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import rays, sparkles
from art.kit.svg import box, circle, group

SIDE = 160
DAY = (c.SKY, c.AQUA, c.GOLD, c.MINT, c.LIME, c.VIOLET, c.ROSE, c.BLUE, c.ORANGE)


def resources():
    for index, toy in enumerate(TOYS):
        drawing = group(toy(), scale=1.12)
        day = box(SIDE, SIDE, c.tint(DAY[index % len(DAY)], 0.25), stroke=None) + rays(120)
        night = (box(SIDE, SIDE, c.mix(c.NAVY, c.VIOLET, index % 3 / 4), stroke=None)
                 + circle(0, 0, 62, c.WHITE, None, opacity=0.3)
                 + sparkles([(-56, -54, 11), (58, -44, 8), (54, 56, 10), (-58, 48, 7)], c.LEMON))
        yield centred(f"samples/{toy.__name__}.png", SIDE, SIDE, day, drawing)
        yield centred(f"samples/{toy.__name__}_night.png", SIDE, SIDE, night, drawing)
