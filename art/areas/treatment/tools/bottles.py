"""Drawings of bottles, jars and sprays. The origin is the opening or the nozzle."""

from art.areas.mouths.illnesses.huangya import GEL
from art.areas.treatment.tools.hand_tools import MEDICINE, PASTE
from art.areas.treatment.tools.parts import bands, barrel, block, gem, glints, solid, taper, wings
from art.kit import icons, palette as c
from art.kit.shapes import bubble, germ, sparkles, tooth
from art.kit.svg import circle, curve, group, line, path, rect


def _label(y, r, emblem, x=0):
    """A round white label; the emblem is drawn for a radius of 60."""
    return circle(x, y, r, c.WHITE, width=3) + group(emblem, at=(x, y), scale=r / 60)


def _shiny_tooth():
    return group(tooth(width=8), scale=0.72) + sparkles([(30, -30, 22)], c.GOLD)


def _leaf():
    blade = path("M-30 30C-44-14-4-38 36-34C40 8 14 42-30 30Z", c.LIME, width=7)
    return blade + curve("M-36 38Q-8 2 16-14", width=6)


def _open_jar(width, height, contents, rim, emblem):
    level = path(f"M-120 {height * 0.32}q60-12 120 0t120 0V{height}H-120Z", contents, None)
    return (block(8, height * 0.3, width * 0.56, c.ICE)
            + barrel(height * 0.18, height, width, c.ICE, level, radius=width * 0.24)
            + block(0, height * 0.13, width * 0.68, rim) + _label(height * 0.62, width * 0.27, emblem))


def gel_bottle():
    """Whitening gel, 104 x 118."""
    return _open_jar(104, 118, GEL, c.VIOLET, _shiny_tooth())


def medicine_bottle():
    """Green medicine, 124 high and 104 wide."""
    return _open_jar(104, 124, MEDICINE, c.ORANGE, group(icons.plus(c.MINT), scale=1.4))


def paste_jar():
    """A tub of polishing paste, 120 x 104."""
    heap = solid("M-48 40C-54 20-34 14-24 16C-24 2-4 6 2-4C16 2 22 8 22 16C40 12 54 24 48 40Z", PASTE,
                 curve("M-24 24Q0 32 22 22", c.WHITE, 4, opacity=0.8))
    return (heap + barrel(42, 104, 108, c.ROSE, radius=20) + block(34, 50, 120, c.WHITE)
            + _label(76, 20, _shiny_tooth()))


def repair_liquid():
    """A squeezy bottle with a long spout and a plaster on its label, 184 long."""
    plaster = group(rect(-48, -19, 96, 38, c.SKIN, 18, width=7), rect(-15, -19, 30, 38, c.WOOD, width=6),
                    rotate=-40)
    return (taper(6, 58, 6, 22, c.WHITE) + circle(0, 5, 5, c.AQUA, width=3)
            + barrel(70, 184, 68, c.MINT, radius=24) + block(54, 76, 38, c.ORANGE) + _label(130, 24, plaster))


def mouth_spray(premium=False):
    """A minty spray can, its nozzle to the left."""
    x = 36
    colour, cap = (c.GOLD, c.ROSE) if premium else (c.MINT, c.WHITE)
    can = (block(-6, 6, 20, c.STEEL, radius=3, x=10) + block(10, 34, 18, c.STEEL, x=x)
           + barrel(-16, 16, 36, cap, radius=9, x=x) + block(26, 52, 52, c.STEEL, radius=16, x=x)
           + barrel(42, 166, 70, colour, bands((58, 152), cap, 7), radius=16, x=x)
           + _label(108, 24, _leaf(), x))
    if premium:
        return (wings(x, 84, 30, 0.85) + can + gem(x, 60, 13, c.AQUA)
                + glints((x + 44, 14, 11), (x - 48, 140, 8)))
    return can


def dissolving_liquid(premium=False):
    """A round flask of fizzy mouthwash, 182 long."""
    liquid = c.VIOLET if premium else c.SKY
    fizz = group(group(bubble(r, c.WHITE), at=(x, y))
                 for x, y, r in ((-18, 146, 9), (16, 158, 6), (20, 128, 8)))
    level = path("M-60 108q30-14 60 0t60 0V190H-60Z", liquid, None) + fizz
    flask = solid("M-16 46H16V78C66 96 62 182 14 182H-14C-62 182-66 96-16 78Z", c.LEMON if premium else c.ICE,
                  level, curve("M-37 128Q-35 106-20 96", c.WHITE, 5, opacity=0.8))
    top = taper(0, 34, 12, 24, c.WHITE) + block(28, 54, 44, c.GOLD if premium else c.ROSE)
    if premium:
        return wings(0, 84, 22, 1.1) + flask + top + gem(0, 74, 15) + glints((38, 22, 11), (-36, 34, 8))
    return flask + top


def steriliser():
    """A golden trigger spray that clears every germ at once, its nozzle to the left."""
    x = 58
    no_germs = group(germ(dizzy=True), scale=0.75) + line(-38, -38, 38, 38, c.RED, 11)
    bottle = solid("M44 36H72C74 70 104 76 104 112V150Q104 168 86 168"
                   "H30Q12 168 12 150V112C12 76 42 70 44 36Z",
                   c.GOLD, bands((156,), c.ROSE, 7), curve("M24 122Q22 98 36 84", c.WHITE, 5, opacity=0.7))
    head = solid("M14-14H68Q94-14 96 16H14Z", c.ROSE, line(24, -5, 56, -5, c.WHITE, 4, opacity=0.65))
    return (wings(x, 84, 28) + solid("M28 12H42Q38 38 18 50Q28 30 28 12Z", c.WHITE) + bottle
            + block(14, 42, 36, c.WHITE, x=x) + head + block(-10, 12, 18, c.STEEL, x=9)
            + _label(118, 27, no_germs, x) + gem(x, 66, 13, c.AQUA) + glints((112, 26, 10), (-2, 128, 8)))
