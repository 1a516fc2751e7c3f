"""Drawings of the tools that have no motor: brushes, sticks, pliers and the like."""

from art.areas.mouths.illnesses.huangya import GEL
from art.areas.treatment.tools.parts import (FINE, bands, barrel, block, gem, glints, gloss, solid, star_cap,
                                             taper, wings)
from art.kit import palette as c
from art.kit.shapes import sparkles, tooth
from art.kit.svg import circle, clip, curve, ellipse, group, line, mirrored, oval_outline, path, rect, tube

MEDICINE = "#A5E87A"
PASTE = "#FFB3D1"
HINGE = 67  # from the jaws of the forceps to their rivet


def gel_brush(loaded=False):
    """A soft brush, 166 long."""
    gel = path("M-20-4H20V22Q10 32 3 24Q-6 34-20 24Z", GEL, None) + gloss(-5, 12, 20) if loaded else ""
    hairs = curve("M-5 44Q-7 34-5 28M5 44Q7 34 5 28", c.WOOD, 2.5)
    return (barrel(60, 166, 24, c.VIOLET, bands((140, 150), c.tint(c.VIOLET)))
            + solid("M0 0C12 8 21 28 12 48H-12C-21 28-12 8 0 0Z", c.CREAM, hairs, gel)
            + block(45, 68, 27, c.STEEL, radius=4))


def swab(length=200, head=c.WHITE, stick=c.PINK, both_ends=True):
    """A cotton bud. The origin is the middle of its head, and length runs to the middle of the other."""
    fluff = curve("M-8-4Q0 0 8-7M-7 8Q0 12 7 6", c.shade(head, 0.16), 2.5)
    bud = solid("M0-23C20-23 20 8 7 25H-7C-20 8-20-23 0-23Z", head, fluff)
    stripes = group(line(-9, y + 6, 9, y - 6, c.shade(stick, 0.2), 5) for y in range(36, length - 10, 20))
    far_end = group(bud, at=(0, length), rotate=180) if both_ends else ""
    return block(10, length, 14, stick, stripes, radius=7) + bud + far_end


def medicine_stick(length, loaded=False):
    """A one-headed swab, dry or dipped."""
    return swab(length, MEDICINE if loaded else c.WHITE, c.MINT, both_ends=False)


def magnifier():
    """The origin is the middle of the lens, which is clear so that the mouth shows through."""
    glass = circle(0, 0, 38, c.WINDOW_SKY, None, opacity=0.5) + curve("M-25-8Q-21-23-7-26", c.WHITE, 6)
    rim = (circle(0, 0, 42, None, c.INK, 19) + circle(0, 0, 42, None, c.GOLD, 11)
           + curve("M-39-16A42 42 0 0 1-12-40", c.tint(c.GOLD, 0.7), 4))
    return (barrel(62, 158, 26, c.ORANGE, bands((130, 141), c.shade(c.ORANGE, 0.25)))
            + block(46, 70, 20, c.STEEL, radius=3) + glass + rim)


def needle():
    """A stubby syringe, 184 long."""
    scale = group(line(4, y, 18, y, c.INK, 2.5) for y in range(74, 130, 13))
    return (path("M0 0L4 12V44H-4V12Z", c.STEEL, width=3) + taper(38, 58, 12, 22, c.ROSE)
            + block(140, 176, 14, c.STEEL) + block(171, 184, 42, c.ROSE)
            + barrel(55, 146, 38, c.ICE, rect(-20, 55, 40, 62, c.AQUA, stroke=None), scale, radius=10)
            + block(141, 153, 56, c.WHITE))


def floss(premium=False):
    """A floss pick. The origin is the middle of the thread."""
    colour = c.GOLD if premium else c.SKY
    frame = solid("M-44-8Q-36-14-30-8C-32 20-22 36 0 36S32 20 30-8Q36-14 44-8C50 30 36 52 13 62"
                  "Q22 130 8 166Q0 176-8 166Q-22 130-13 62C-36 52-50 30-44-8Z", colour,
                  gloss(-6, 84, 130), curve("M-38 10Q-36 30-24 42", c.WHITE, 3.5, opacity=0.65))
    thread = tube("M-34 0H34", c.PINK if premium else c.WHITE, 4, width=2)
    if premium:
        return wings(0, 84, 10) + thread + frame + gem(0, 84, 14) + glints((34, 134, 10), (-32, 150, 7))
    return thread + frame + group(circle(2, y, 3.5, c.WHITE, None) for y in (78, 94, 110))


def forceps_half(spread=0):
    """One jaw and the handle it crosses over to. spread opens the jaw round something wide."""
    x = -14 - spread
    jaw = solid(f"M{x} 0C{x - 30} 16 {x - 18} 58 4 76L14 60C{x + 2} 46 {x - 6} 24 {x + 8} 4Z", c.STEEL)
    arm = "M0 66Q24 86 29 112"
    handle = "M28 108Q37 144 27 176"
    return (tube(arm, c.STEEL, 12, width=FINE) + jaw + tube(handle, c.ROSE, 18, width=FINE)
            + curve("M27 116Q31 134 30 148", c.WHITE, 4, opacity=0.6))


def forceps_hinge():
    """The rivet that joins the two halves, round the origin."""
    return circle(0, 0, 12, c.STEEL, width=FINE) + circle(0, 0, 4, c.SLATE, None)


def forceps():
    """Pliers, 190 long."""
    return mirrored(forceps_half()) + group(forceps_hinge(), at=(0, HINGE))


def tweezers(closed=False):
    """Tweezers, 300 long."""
    x = 1 if closed else 9
    ridges = bands((150, 163, 176, 189), c.SLATE, 3)
    leg = solid(f"M{-x} 0C{-x - 24} 50-42 150-17 256H0C-14 160{-x - 6} 70{-x} 0Z", c.STEEL, ridges)
    return mirrored(leg) + barrel(226, 300, 42, c.MINT, radius=20)


def implant(premium=False):
    """The screw that becomes a new tooth's root. The origin is its point, and it is 160 long."""
    metal = c.GOLD if premium else c.STEEL
    threads = group(tube(f"M{-reach} {y + 5}L{reach} {y - 5}", c.tint(metal), 6, width=3.5)
                    for y, reach in ((30, 18), (50, 23), (70, 26), (90, 28)))
    screw = solid("M0 0C18 6 25 60 27 116H-27C-25 60-18 6 0 0Z", metal) + threads
    head = (block(132, 160, 40, metal, gloss(-10, 140, 152))
            + block(108, 138, 72, c.ROSE if premium else c.SKY, radius=10))
    if premium:
        stone = group(gem(0, 0, 14, c.AQUA), at=(0, 122), rotate=180)
        return screw + head + stone + glints((42, 60, 11), (-40, 28, 8))
    return screw + head


def new_tooth():
    """A smiling spare tooth round the origin, 132 x 148."""
    return group(tooth(mood="happy", width=3.5), scale=1.3) + sparkles([(52, -58, 14)], c.LEMON, c.AMBER)


def pen():
    """A fat red marker, 180 long."""
    return (path("M0 0L8 20H-8Z", c.RED, width=FINE) + taper(18, 48, 16, 30, c.WHITE)
            + barrel(44, 180, 32, c.RED, bands((66,), c.WHITE, 8), radius=12)
            + block(140, 182, 36, c.WHITE, radius=12) + block(112, 166, 9, c.STEEL, radius=4, x=18))


def toothbrush(premium=False, reach=1.0):
    """A toothbrush, its bristles to the left and the origin in their middle. reach 1 makes it 412 long."""
    colour = c.GOLD if premium else c.SKY
    tufts = (c.PINK, c.WHITE, c.VIOLET, c.WHITE, c.PINK) if premium else (c.WHITE, c.AQUA) * 2 + (c.WHITE,)
    bristles = group(rect(-29, -40 + 16 * index, 44, 16, tuft, 7, width=3)
                     for index, tuft in enumerate(tufts))
    waist, end = 50 + 120 * reach, 50 + 314 * reach
    pad = rect(-3, waist + 24, 18, end - waist - 66, c.ROSE if premium else c.WHITE, 9, None)
    outline = (f"M16-48Q28-48 28-34V50Q20 {waist - 40} 29 {waist}V{end - 24}Q29 {end} 5 {end}T-19 {end - 24}"
               f"V{waist + 10}C-19 {waist - 30} 4 {waist - 30} 4 50V-34Q4-48 16-48Z")
    body = solid(outline, colour, pad, gloss(-11, waist + 20, end - 50))
    if premium:
        return bristles + body + gem(6, waist, 19, c.AQUA) + star_cap(5, end - 24, 25) + glints((-20, 62, 12))
    return (bristles + body
            + group(circle(6, y, 4, colour, None) for y in range(int(waist) + 38, int(end) - 50, 21)))


def short_toothbrush(premium=False):
    """The toothbrush cut down to stand in a tray."""
    return toothbrush(premium, reach=0.54)


def paste_stick():
    """A sponge heaped with polishing paste. The origin is the middle of the paste."""
    dollop = solid("M-24 18C-36 12-32-4-20-4C-24-16-8-20 0-15C12-22 26-14 21-4C34-2 34 14 24 18Z", PASTE,
                   curve("M-16 2Q0 8 14 0", c.WHITE, 4, opacity=0.8))
    return (barrel(30, 164, 22, c.MINT, bands((132, 143), c.WHITE)) + dollop
            + block(15, 38, 52, c.WHITE, radius=10))


def wire_coil():
    """A coil of brace wire round the origin."""
    loops = group(tube(oval_outline(x, 0, 36, 42), c.STEEL, 5, width=3) for x in (-12, 0, 12))
    return tube("M10 42Q44 44 58 26", c.STEEL, 5, width=3) + loops + block(-54, -30, 30, c.ROSE)


def dish():
    """A steel dish round the origin, 260 x 120."""
    well = oval_outline(0, -8, 104, 32)
    inside = clip(well, path(well, c.shade(c.STEEL, 0.15), None), ellipse(0, 2, 98, 28, c.ICE, None))
    return (solid("M-122-8C-118 40-70 54 0 54S118 40 122-8Z", c.SKY,
                  curve("M-96 30Q-76 42-48 44", c.WHITE, 5))
            + ellipse(0, -8, 124, 44, c.STEEL) + inside + curve(well, width=3))
