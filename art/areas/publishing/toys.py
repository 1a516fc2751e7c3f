"""The toys on the sample apps' icons and on the more-games button. Each fits a square of about 110."""

from art.kit import palette as c
from art.kit.shapes import cloud, face, star
from art.kit.svg import (around, circle, curve, ellipse, group, line, mirrored, oval_outline, path, rect,
                         rounded_outline, shaded, tube)

EDGE = 4


def _solid(d, colour, *details):
    return shaded(d, colour, *details, offset=(-4, -4), width=EDGE)


def _face(x, y, scale=0.6):
    return group(face("smile"), at=(x, y), scale=scale)


def rocket():
    flame = path("M-12 32Q-12 50 0 62Q12 50 12 32Z", c.GOLD, width=EDGE)
    fins = mirrored(_solid("M16 2Q38 14 36 42L14 30Z", c.ROSE))
    hull = _solid("M0-58Q34-22 17 34H-17Q-34-22 0-58Z", c.WHITE, rect(-30, -60, 60, 28, c.ROSE, width=EDGE))
    return group(flame, fins, hull, circle(0, -6, 11, c.SKY, width=EDGE), rotate=32)


def fish():
    stripes = curve("M6-34Q18 0 6 34M26-30Q34 0 26 30", c.WHITE, 7)
    return (_solid("M24 0L54-24Q46 0 54 24Z", c.ROSE) + _solid("M-18-26Q0-52 16-24Z", c.ROSE)
            + _solid(oval_outline(-8, 0, 43, 32), c.ORANGE, stripes) + circle(-27, -7, 6, c.PUPIL, None)
            + circle(-29, -9, 2, c.WHITE, None) + curve("M-38 10Q-30 17-21 11", width=3))


def car():
    cabin = _solid("M-34 0L-26-28Q-24-34-16-34H12Q20-34 23-28L34 0Z", c.RED,
                   rect(-20, -25, 16, 22, c.ICE, 4, None), rect(2, -25, 16, 22, c.ICE, 4, None))
    wheels = mirrored(circle(27, 28, 14, c.SLATE, width=EDGE), circle(27, 28, 5, c.WHITE, None))
    body = _solid(rounded_outline(-52, -6, 104, 36, 15), c.RED, circle(46, 6, 7, c.LEMON, None))
    return cabin + body + wheels


def cake():
    icing = _solid("M-34 8Q-50-6-30-18Q-28-40 0-38Q28-40 30-18Q50-6 34 8Z", c.PINK,
                   curve("M-20-12l5-3M2-22l6 2M16-6l5-4M-4-4l5 3", c.WHITE, 4))
    cup = _solid("M-34 4H34L25 48H-25Z", c.SKY, curve("M-15 8L-11 48M0 8V48M15 8L11 48", c.tint(c.SKY), 5))
    return cup + icing + circle(0, -43, 10, c.RED, width=EDGE)


def drum():
    sticks = mirrored(tube("M10-20L40-44", c.WOOD, 5, width=3), circle(42, -45, 7, c.GOLD, width=3))
    cord = curve("M-42 2L-26 38L-12 8L0 42L12 8L26 38L42 2", c.LEMON, 5)
    return (_solid("M-42-8V30C-42 52 42 52 42 30V-8Z", c.ROSE, cord)
            + ellipse(0, -8, 42, 15, c.PAPER, width=EDGE) + sticks)


def paints():
    board = _solid("M0-44C34-44 54-22 52 2C50 22 26 8 20 22C16 34 22 46 0 46C-66 46-72-44 0-44Z", c.CREAM)
    blobs = ((-26, 18, c.SKY), (-30, -12, c.LIME), (-3, -26, c.GOLD), (27, -16, c.ROSE))
    return board + group(circle(x, y, 10, colour, width=3) for x, y, colour in blobs)


def flower():
    petals = around(6, _solid(oval_outline(0, -33, 17, 19), c.WHITE))
    return petals + _solid(oval_outline(0, 0, 25, 25), c.GOLD) + _face(0, 0, 0.55)


def boat():
    return (_solid("M4-52Q40-26 42 10H4Z", c.WHITE) + _solid("M-6-38L-38 10H-6Z", c.LEMON)
            + _solid("M-52 18H52Q44 48 22 48H-22Q-44 48-52 18Z", c.ROSE, line(-50, 29, 50, 29, c.WHITE, 4)))


def balloon():
    return (curve("M0 32Q-10 44 2 56", width=3) + path("M0 22L-8 36H8Z", c.VIOLET, width=3)
            + _solid("M0-54C50-54 46 12 0 28C-46 12-50-54 0-54Z", c.VIOLET) + _face(0, -14))


def rainbow():
    bands = group(curve(f"M{-r} 20A{r} {r + 8} 0 0 1 {r} 20", colour, 10)
                  for r, colour in ((43, c.ROSE), (34, c.GOLD), (25, c.MINT)))
    return (curve("M-34 20A34 42 0 0 1 34 20", width=36) + bands
            + mirrored(group(cloud(c.WHITE, c.INK), at=(32, 26), scale=0.36)))


def apple():
    return (tube("M0-26Q0-40-6-46", c.HAIR, 4, width=3) + _solid("M3-36Q12-56 32-48Q24-30 3-36Z", c.LIME)
            + _solid("M0-26C56-50 58 52 0 44C-58 52-56-50 0-26Z", c.RED) + _face(0, 8, 0.7))


def twinkle():
    return group(star(54, width=EDGE), _face(0, 2), at=(0, 4))


def gamepad():
    pad = "M-30-28H30C52-28 62 34 42 34C32 34 28 18 18 18H-18C-28 18-32 34-42 34C-62 34-52-28-30-28Z"
    return (_solid(pad, c.WHITE) + curve("M-36-5H-16M-26-15V5", c.VIOLET, 7)
            + circle(20, 1, 6, c.ROSE, None) + circle(33, -10, 6, c.MINT, None))


# The stand-in server knows them by these functions' names.
TOYS = (rocket, fish, car, cake, drum, paints, flower, boat, balloon, rainbow, apple, twinkle)
