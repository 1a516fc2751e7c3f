"""The mouth scanner: its screen, its markers and their lenses, the result strip and the buttons."""

import math

from art.areas.clinic.illness_icons import NEW_BADGE, icon_path, tile
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, centred, middle, pill_picture, screen
from art.kit.logo import toothbrush
from art.kit.shapes import dashed_ring, drop, heart, star, tooth
from art.kit.svg import (around, box, circle, clip, curve, ellipse, fade, glow, group, line, oval_outline,
                         path, rect, rounded_outline, shaded, text, tube)
from art.kit.widgets import panel, pill_button
from art.pipeline import Layout, node, sprite

SCREEN_Y = 601  # midway along the bar's sweep
SCREEN = (620, 580)
NIGHT = "#27407F"
BEAM = "#7DF9E1"

# After the scan everything slides down until this height meets the screen's bottom edge.
FLAG_Y = 972
STRIP_Y = 1072
TREAT_Y = 1232
SLOT_XS = (145, 350.6, 556)
CONTROLS_AT = (CENTRE_X, 104)

# Tag: the marker's place from the screen's middle (y up), and the colour and sign it shares with its lens.
MARKERS = {
    1: ((-140, 124), c.GOLD, star(26, c.GOLD, width=4)),
    2: ((150, 118), c.ROSE, group(heart(width=6.5), scale=0.6)),
    3: ((-132, -128), c.LIME, around(4, circle(0, -13, 12, c.LIME, width=4))
        + circle(0, 0, 9, c.WHITE, width=3)),
    4: ((140, -124), c.VIOLET, group(drop(c.VIOLET, width=5), scale=0.82)),
}


def _row_of_teeth():
    """The upper row as an X-ray shows it, roots and all."""
    root = path("M-17-26Q-12-78 0-80Q12-78 17-26Z", c.SKY, None, opacity=0.3)
    crown = shaded("M-28-22Q-28-36 0-36Q28-36 28-22V18Q28 36 10 36H-10Q-28 36-28 18Z", c.ICE,
                   line(-16, -18, -16, 6, c.WHITE, 5), shadow=c.tint(c.SKY), offset=(-7, -5), stroke=NIGHT,
                   width=3)
    turns = (-50, 50, -36, 36, -22, 22, -7.4, 7.4)
    return group(group(root, crown, rotate=turn * 0.8, scale=1.08 - abs(turn) / 190,
                       at=(262 * math.sin(math.radians(turn)), 80 - 222 * math.cos(math.radians(turn))))
                 for turn in turns)


def _x_ray():
    w, h = SCREEN
    grid = "".join(f"M{at} -300V300M-320 {at}H320" for at in range(-280, 281, 56))
    lips = ("M-268 0C-268-190-110-246 0-228C110-246 268-190 268 0"
            "C268 170 140 240 0 240C-140 240-268 170-268 0Z")
    throat = (ellipse(0, 0, 216, 138, c.shade(NIGHT, 0.55), None) + ellipse(0, 84, 128, 74, c.NAVY, None)
              + line(0, 30, 0, 84, NIGHT, 5) + line(0, -110, 0, -52, c.NAVY, 30))
    corner = curve("M-286-222V-250Q-286-266-270-266H-242", BEAM, 7)
    return clip(rounded_outline(-w / 2, -h / 2, w, h, 36), box(w, h, NIGHT),
                curve(grid, c.SKY, 2, opacity=0.18),
                path(lips, c.mix(NIGHT, c.SKY, 0.25), c.SKY, 13), curve(lips, c.AQUA, 4), throat,
                _row_of_teeth(), group(_row_of_teeth(), scale=(0.96, -1)),
                [group(corner, scale=(across, down)) for across in (1, -1) for down in (1, -1)])


def _scanner():
    w, h = SCREEN
    lights = group(circle(x, h / 2 + 32, 10, colour, width=3.5)
                   for x, colour in ((-36, c.ROSE), (0, c.GOLD), (36, c.MINT)))
    vents = group(line(side * x, h / 2 + 24, side * x, h / 2 + 40, c.SLATE, 5)
                  for side in (-1, 1) for x in range(200, 261, 20))
    case = shaded(rounded_outline(-w / 2 - 34, -h / 2 - 34, w + 68, h + 100, 62), c.WHITE, shadow=c.STEEL,
                  width=6)
    frame = centred("m_zhenduan/tankuang/scanner.png", w + 80, h + 144, case, _x_ray(),
                    box(w, h, None, 36, width=6), lights, vents)
    beam = centred("m_zhenduan/tankuang/beam.png", w + 50, 64,
                   fade(-w / 2 + 4, -22, w - 8, 22, BEAM, BEAM, (0, 0.6)),
                   fade(-w / 2 + 4, 0, w - 8, 22, BEAM, BEAM, (0.6, 0)),
                   line(-w / 2, 0, w / 2, 0, c.WHITE, 5),
                   [rect(side * (w / 2 + 6) - 14, -22, 28, 44, c.MINT, 11, width=4) for side in (-1, 1)])
    return node("kuang").add(sprite(frame, at=(CENTRE_X, SCREEN_Y)), sprite(beam, "tiao", at=(CENTRE_X, 870)))


def _markers():
    return node("weizhi").add(*(
        sprite(centred(f"m_zhenduan/tankuang/marker_{tag}.png", 170, 170, glow(0, 0, 85, colour, core=0.5),
                       circle(0, 0, 44, c.WHITE, None), dashed_ring(60, c.shade(colour, 0.1)), sign),
               tag=tag, at=(CENTRE_X + x, SCREEN_Y + y)) for tag, ((x, y), colour, sign) in MARKERS.items()))


def _lens(tag):
    _, colour, sign = MARKERS[tag]
    return centred(f"m_zhenduan/tankuang/m_yidong_{tag}.png", 240, 240,
                   tube("M52 52L98 98", c.shade(colour), 26),
                   circle(0, 0, 86, c.WHITE, None), shaded(oval_outline(0, 0, 78, 78), colour, width=6),
                   circle(0, 0, 58, c.tint(c.AQUA, 0.6)), group(sign, scale=1.45),
                   curve("M-45-14Q-40-36-20-43", c.WHITE, 7))


def _result_strip():
    frame = centred("m_zhenduan/tankuang/slot.png", 196, 196, panel(180, 180, c.WHITE, c.STEEL, 46, 18))
    cover = tile("m_zhenduan/tankuang/unknown.png", c.SLATE, group(icons.question(), at=(0, -2), scale=1.5))
    slots = (sprite(frame, tag=tag, at=(x, 0)).add(
        sprite(icon_path(1), "icon", at=middle(frame), visible=False), sprite(cover, "suo", at=middle(frame)),
        sprite(NEW_BADGE, "new", at=middle(frame, 66, 66), visible=False))
             for tag, x in enumerate(SLOT_XS, 1))
    return node("icon", at=(CENTRE_X - SLOT_XS[1], STRIP_Y)).add(*slots)


def _scan_caption(file, word):
    return centred(file, 170, 84, text(word, 0, 0, 60))


def _scan_button():
    picture = centred("m_zhenduan/tankuang/scan.png", 360, 160, pill_button(c.ORANGE, w=340, h=136),
                      group(icons.magnifier(), at=(-92, -4), scale=1.5))
    word = sprite(_scan_caption("m_zhenduan/tankuang/m_saomiao2.png", "扫描"), "m_saomiao2_97_0",
                  at=middle(picture, 52, 4))
    return sprite(picture, "saomiao", at=CONTROLS_AT).add(word)


def _treat_button(file, word):
    icon = group(tooth(mood="happy", width=7), at=(-8, 0), scale=0.56) + group(toothbrush(), at=(28, 0),
                                                                               rotate=12, scale=0.48)
    return pill_picture(file, c.MINT, icon, word, 330, 120)


def resources():
    lenses = [_lens(tag) for tag in MARKERS]
    yield from lenses
    yield _scan_caption("m_yingwen/m_saomiao2.png", "Scan")
    yield _treat_button("m_yingwen/m_zhiliao.png", "Treat")
    yield Layout("m_csb/zhenduan_saomiao.csb", screen(
        _scanner(), _markers(), _result_strip(), _scan_button(),
        sprite(lenses[0], "yidong", at=(CENTRE_X, 130), visible=False),
        sprite(_treat_button("m_zhenduan/tankuang/m_zhiliao.png", "治疗"), "zhiliao", at=(CENTRE_X, TREAT_Y),
               visible=False),
        node("flag", at=(CENTRE_X, FLAG_Y))))
