"""One emblem for each of the twelve illnesses, about 130 across, shared by its icon and its medal.

Each takes the mood of its tooth: sad on the icon, happy on the medal for curing it.
"""

from art.kit import palette as c
from art.kit.shapes import blob_outline, bolt, face, germ, tooth
from art.kit.svg import (circle, curve, ellipse, group, line, mirrored, oval_outline, path, polygon, rect,
                         shaded, tube)

CROWN = "M-22-16Q-22-32-8-31Q0-28 8-31Q22-32 22-16Q22 14 16 32H-16Q-22 14-22-16Z"
STINK = "#B5DD6A"
SORE = "#FF6F7D"
STONE = "#A89F91"


def _crown(mood=None):
    """A tooth as it stands in the gum, 44 x 64."""
    body = shaded(CROWN, c.WHITE, shadow=c.ENAMEL_SHADE, offset=(-5, 0), width=4)
    return body + (group(face(mood), at=(0, -6), scale=0.58) if mood else "")


def _gum(colour=c.GUM, *details):
    outline = ("M-62 30Q-62 16-50 20Q-38 28-21 19Q0 30 21 19Q38 28 50 20Q62 16 62 30"
               "V38Q62 54 46 54H-46Q-62 54-62 38Z")
    return shaded(outline, colour, *details, offset=(0, -7), width=4)


def _splat(x, y, r, colour, turn=0):
    return group(path(blob_outline(r, 5, 0.35, turn), colour, None), at=(x, y))


def _yellow_teeth(mood):
    streaks = group(line(x, -60, x, y, c.mix(c.PLAQUE, c.AMBER, 0.45), 8) for x, y in ((-27, -40), (26, -38)))
    return tooth(streaks, fill="#F7D648", mood=mood)


def _plaque(mood):
    spots = ((-30, -42, 19), (33, -38, 16), (-32, 26, 16), (26, 32, 19), (3, -45, 8))
    return tooth([_splat(x, y, r, "#D9C341", x) + circle(x + 2, y + 2, r * 0.26, "#A98F2C", None)
                  for x, y, r in spots], mood=mood)


def _food(mood):
    leaf = (shaded("M0 34C-26 6-26-26 0-48C26-26 26 6 0 34Z", c.LIME, offset=(-6, 0), width=4)
            + curve("M0 26V-30M0-4L-9-15M0-12L9-22", c.shade(c.LIME, 0.4), 3))
    carrot = shaded("M-9-22Q0-30 9-22L2 22H-2Z", c.ORANGE, offset=(-3, 0), width=4)
    return (group(carrot, at=(-17, -36), rotate=-28) + group(leaf, at=(8, -20), rotate=14, scale=0.9)
            + mirrored(group(_crown(mood), at=(-32, 2), scale=1.15)) + _gum())


def _caries(mood):
    hole = (_splat(24, -41, 27, c.DECAY) + _splat(25, -42, 15, c.shade(c.DECAY, 0.65), 30)
            + circle(-26, 28, 7, c.DECAY, None) + circle(-33, 17, 3.5, c.DECAY, None))
    return tooth(hole) + group(face(mood), at=(-3, -5), scale=0.92)


def _broken(mood):
    stump = ("M-46-20C-50-52-22-58-8-48L4-38L12-42L20-24L30-27L44-8C42 4 37 14 35 32C32 58 14 58 11 34"
             "C9 16-9 16-11 34C-14 58-32 58-35 32C-38 10-44 0-46-20Z")
    chip = "M-4-46L8-48C22-58 50-52 46-20L44-8L30-27L20-24L12-42L4-38Z"
    body = shaded(stump, c.WHITE, curve("M12-42L4-30L8-24", width=3), shadow=c.ENAMEL_SHADE, offset=(-8, -3))
    return group(body, group(face(mood), at=(-6, -5), scale=0.85),
                 group(path(chip, c.WHITE), at=(8, -16), rotate=12), at=(-5, 5))


def _missing(mood):
    gap = path(CROWN, c.WHITE, c.INK, 3.5, fill_opacity=0.25, stroke_dasharray="6 8")
    return (group(gap, at=(0, -20), scale=(0.85, 1.05))
            + mirrored(group(_crown(mood), at=(-43, -4), scale=(0.9, 1)))
            + _gum() + ellipse(0, 29, 13, 6, c.MOUTH, width=3))


def _periodontitis(mood):
    swollen = "M-58 36C-66 6-38-2-26 14Q0 28 26 14C38-2 66 6 58 36Q56 56 36 56H-36Q-56 56-58 36Z"
    shine = curve("M-50 26Q-48 16-40 16", c.WHITE, 4, opacity=0.7)
    dots = [circle(x, y, 3.5, c.shade(SORE, 0.3), None) for x, y in ((-20, 38), (0, 42), (20, 38), (42, 28))]
    return (group(tooth(mood=mood, width=5.5), at=(0, -8), scale=0.84)
            + shaded(swollen, SORE, shine, dots, offset=(0, -7), width=4)
            + mirrored(group(bolt(c.GOLD, width=5), at=(54, -26), scale=0.6, rotate=12)))


def _misaligned(mood):
    poses = ((-40, -2, -20), (41, 0, 24), (0, -14, 9))
    teeth = group(group(_crown(), at=(x, y), rotate=turn, scale=(0.92, 1.15)) for x, y, turn in poses)
    brackets = group(group(rect(-8, -8, 16, 16, c.SKY, 4, width=3), at=(x, y + 2), rotate=turn)
                     for x, y, turn in poses)
    wire = tube("M-62 8L-40 0L0-12L41 2L62 10", c.STEEL, 3, width=2.5)
    return teeth + _gum() + wire + brackets + group(face(mood), at=(3, -35), rotate=9, scale=0.45)


def _bad_breath(mood):
    puff = "M-26 14C-46 14-46-12-28-12C-28-34 0-38 8-22C24-32 44-18 36-2C48 8 38 24 24 20C14 34-8 30-12 20Z"
    waves = curve("M-16-10q7-8 14 0t14 0M-20 6q7-8 14 0t14 0t14 0", c.shade(STINK, 0.45), 3.5)
    return (group(tooth(mood="ouch" if mood == "sad" else mood, width=6), at=(-24, 16), scale=0.76)
            + circle(18, 20, 6, STINK, width=3) + circle(34, 10, 8, STINK, width=3)
            + group(shaded(puff, STINK, waves, offset=(-3, -5), width=4), at=(22, -32), scale=0.95))


def _abscess(mood):
    boil = (shaded(oval_outline(0, 0, 25, 23), SORE, offset=(-3, -4), width=4)
            + circle(0, -2, 13, c.tint(c.LEMON, 0.2), None) + circle(-4, -6, 4, c.WHITE, None))
    return (group(tooth(mood=mood, width=6), at=(-16, -6), scale=0.8) + _gum() + group(boil, at=(26, 30))
            + group(germ(c.VIOLET, dizzy=mood != "sad"), at=(39, -32), scale=0.44, rotate=14))


def _stone(x, y, scale, turn):
    corners = [(-17, 8), (-14, -9), (0, -16), (15, -8), (18, 9), (2, 15)]
    facet = polygon([(-11, -6), (0, -12), (7, -7), (-4, -1)], c.tint(STONE), None)
    return group(polygon(corners, STONE, width=4 / scale), facet, at=(x, y), scale=scale, rotate=turn)


def _calculus(mood):
    stones = ((-40, 18, 0.9, 10), (41, 16, 0.85, 50), (-24, 38, 1.2, -10), (26, 38, 1.25, 20),
              (0, 42, 0.9, 0), (34, -46, 0.75, 0))
    return group(tooth(mood=mood), at=(0, -5)) + group(_stone(*stone) for stone in stones)


def _parasites(mood):
    body = "M30 0C52 0 34-26 40-36"
    head = (circle(0, 0, 17, c.GUM, width=4) + curve("M-5 6Q0 11 5 6", width=2.5)
            + mirrored(circle(-6.5, -4, 5.5, c.WHITE, width=2), circle(-6, -3, 2.4, c.INK, None)))
    stripes = curve(body, c.ROSE, 16, stroke_dasharray="4 9", stroke_linecap="butt")
    tail = tube("M-30 30C-50 42-50 16-60 26", c.GUM, 11, width=4)
    return (tail + group(tooth(group(face(mood), at=(-6, -11), scale=0.86)), at=(-10, 6), scale=0.96)
            + ellipse(25, 1, 9, 13, c.DECAY, width=3) + tube(body, c.GUM, 16, width=4) + stripes
            + group(head, at=(42, -43), rotate=12))


# Illness id: its emblem and the colour that goes with it wherever it is shown.
ILLNESSES = {
    1: (_yellow_teeth, c.SKY),
    2: (_plaque, c.VIOLET),
    3: (_food, c.GOLD),
    4: (_caries, c.MINT),
    5: (_broken, c.ORANGE),
    6: (_missing, c.BLUE),
    7: (_periodontitis, c.AQUA),
    8: (_misaligned, c.LIME),
    9: (_bad_breath, c.ROSE),
    10: (_abscess, c.LEAF),
    11: (_calculus, c.RED),
    12: (_parasites, c.NAVY),
}
