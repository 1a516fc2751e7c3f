"""Drawings of the tools that hum, shine or squirt."""

from art.areas.treatment.tools.parts import (FINE, bands, barrel, block, gem, glints, gloss, grip, power_sign,
                                             solid, switch, taper, wings)
from art.kit import palette as c
from art.kit.shapes import drop, germ, sparkles
from art.kit.svg import circle, clip, curve, ellipse, fade, glow, group, line, outline_of, path, rect, tube

ULTRAVIOLET = "#C9A2FF"


def whitening_lamp(premium=False, lit=False):
    """A dome 250 wide with a row of bulbs. The origin is the middle of the row."""
    colour, trim = (c.GOLD, c.ROSE) if premium else (c.VIOLET, c.WHITE)
    bulbs = range(-88, 89, 44)
    halos = group(glow(x, 4, 32, ULTRAVIOLET, core=0.5) for x in bulbs) if lit else ""
    row = group(circle(x, 0, 18, c.WHITE if lit else c.mix(ULTRAVIOLET, c.SLATE, 0.4), width=FINE)
                + curve(f"M{x - 9} 5Q{x - 7} 10 {x - 2} 11", c.WHITE, 3) for x in bulbs)
    dome = solid("M-112-16C-108-78-56-96 0-96S108-78 112-16Z", colour,
                 curve("M-90-42Q-76-72-40-80", c.WHITE, 7, opacity=0.6))
    button = circle(0, -58, 24, c.MINT if lit else c.ROSE, width=FINE) + group(power_sign(), at=(0, -58))
    rim = block(-26, -2, 246, trim, radius=12)
    if not premium:
        return (tube("M-32-90C-32-126 32-126 32-90", c.STEEL, 9, width=FINE) + halos + row + dome + rim
                + button)
    crown = solid("M-32-90L-40-122L-17-108L0-130L17-108L40-122L32-90Z", c.LEMON)
    return (wings(0, -74, 74, 1.5) + crown + halos + row + dome + rim + button + gem(-58, -50, 15, c.AQUA)
            + gem(58, -50, 15, c.AQUA) + group(circle(x, -14, 4, c.WHITE, None) for x in range(-100, 101, 25))
            + glints((68, -118, 11), (-66, -120, 8)))


def beam(top_width, width, length, colour):
    """A cone of light that falls from the origin and fades out."""
    def cone(share, tone, opacity):
        near, far = top_width * share / 2, width * share / 2
        shape = outline_of([(-near, 0), (near, 0), (far, length), (-far, length)])
        return clip(shape, fade(-far, 0, 2 * far, length, tone, tone, (opacity, 0)))

    motes = [(width * x, length * y, r) for x, y, r in ((-0.22, 0.45, 11), (0.2, 0.3, 8), (0.12, 0.66, 10))]
    return cone(1, colour, 0.6) + cone(0.62, c.WHITE, 0.3) + sparkles(motes)


def scaler(premium=False, running=False):
    """A pen with a fine hook, 186 long."""
    hook = path("M0 0C6-16 34-16 30 12L29 30H20L22 10C24-6 10-8 0 0Z", c.STEEL, width=3)
    buzz = curve("M-7-10Q-13 0-7 10M-15-15Q-24 0-15 15", c.SKY, 3.5) if running else ""
    light = circle(24, 70, 4.5, c.LIME if running else c.SLATE, width=2.5)
    return buzz + hook + taper(26, 64, 11, 26, x=24) + grip(58, 172, 34, c.SKY, premium, x=24) + light


def drill(premium=False):
    """A dentist's drill, its bur to the left."""
    bur = path("M0 0L10-5H28V5H10Z", c.STEEL, width=3) + curve("M11-4L14 4M18-4L21 4", width=2)
    head = barrel(-17, 17, 44, c.LEMON if premium else c.STEEL, radius=13, x=46)
    return bur + taper(10, 60, 16, 26, x=48) + head + grip(52, 170, 36, c.MINT, premium, x=48)


def grinder():
    """A straight grinder with a round pink stone, 186 long."""
    grit = group(circle(x, y, 2, c.shade(c.PINK, 0.3), None)
                 for x, y in ((-7, 11), (4, 8), (8, 19), (-3, 22)))
    return (block(24, 56, 9, c.STEEL, radius=2) + solid("M0 0C24 0 24 32 0 32S-24 0 0 0Z", c.PINK, grit)
            + taper(50, 78, 14, 30) + grip(72, 186, 38, c.ORANGE))


def filler():
    """A plump syringe of white filling, 186 long."""
    window = rect(-9, 62, 18, 62, c.WHITE, 9, width=3)
    return (taper(8, 50, 7, 20, c.WHITE) + circle(0, 6, 6, c.CREAM, width=3) + block(140, 178, 16, c.STEEL)
            + block(172, 186, 46, c.ORANGE) + barrel(46, 144, 44, c.BLUE, radius=14) + window
            + block(138, 152, 64, c.ORANGE))


def curing_lamp():
    """A torch with a wide blue glass, 186 long. The origin is the middle of the glass."""
    return (grip(64, 186, 42, c.VIOLET) + solid("M-35 20C-35-6 35-6 35 20Z", c.SKY, gloss(-16, 8, 14))
            + solid("M-37 26H37C37 54 26 62 21 72H-21C-26 62-37 54-37 26Z", c.WHITE)
            + block(16, 32, 82, c.VIOLET, radius=8) + sparkles([(0, 50, 13)], c.SKY))


def germ_lamp():
    """A torch 320 long and 136 wide. The origin is the middle of its glass."""
    no_germs = (circle(0, 0, 27, c.WHITE, width=FINE) + group(germ(), scale=0.32)
                + circle(0, 0, 22, None, c.RED, 5) + line(-15, -15, 15, 15, c.RED, 5))
    return (barrel(110, 312, 68, c.VIOLET, bands((272, 290), c.shade(c.VIOLET, 0.3), 6), radius=28)
            + solid("M-58 14C-58-10 58-10 58 14Z", c.LEMON)
            + solid("M-62 30H62C62 80 44 104 34 126H-34C-44 104-62 80-62 30Z", c.WHITE)
            + block(10, 36, 136, c.ROSE, gloss(-52, 20, 26), radius=12) + block(120, 138, 78, c.ROSE)
            + group(no_germs, at=(0, 76)))


def germ_lamp_button():
    """The torch's button, lit, round the origin."""
    return glow(0, 0, 30, c.LEMON, core=0.5) + switch(0, 0, c.LIME, 16)


def water_gun():
    """A toy-like water pistol. The origin is its nozzle."""
    water = rect(90, -58, 90, 44, c.SKY, stroke=None) + circle(140, -44, 4, c.WHITE, None)
    tank = barrel(-80, -18, 74, c.ICE, water, radius=28, x=130)
    butt = solid("M112 20H170L190 126Q192 146 172 146H150Q134 146 132 128Z", c.ORANGE,
                 group(line(140 + 3 * step, 74 + 18 * step, 170 + 3 * step, 74 + 18 * step, c.AMBER, 5)
                       for step in range(3)))
    body = solid("M62-28H164Q192-28 192 2T164 34H62Q42 34 42 2T62-28Z", c.MINT,
                 line(64, -14, 118, -14, c.WHITE, 6, opacity=0.65))
    return (tank + tube("M102 32Q98 52 110 62", c.ROSE, 10, width=FINE) + butt
            + block(-9, 9, 44, c.STEEL, x=28)
            + block(-15, 15, 16, c.ORANGE, x=8) + body
            + group(drop(c.WHITE, width=6), at=(150, 3), scale=0.55))


def suction_tube(hose=0):
    """A hooked straw with a soft tip on the origin. hose is the length that trails below its handle."""
    hook = "M0 0V-12C0-62 70-62 70-12V130"
    ribs = group(line(60, y, 80, y, c.SLATE, 3) for y in range(292, 304 + hose, 14))
    trail = tube(f"M70 280V{300 + hose}", c.STEEL, 24) + ribs
    holes = group(circle(x, 8, 2.5, c.INK, None) for x in (-9, 0, 9))
    return (trail + tube(hook, c.AQUA, 20) + curve("M-3-18C0-46 34-56 52-45", c.WHITE, 5, opacity=0.8)
            + block(-14, 22, 42, c.WHITE, holes, radius=14) + taper(92, 126, 30, 46, c.WHITE, x=70)
            + barrel(120, 282, 56, c.BLUE, bands((240, 256), c.NAVY, 6), radius=22, x=70)
            + switch(70, 164, r=13))
