"""The decoration screen's two trays and the show screen's buttons."""

from art.areas.patients.cutout import Stage
from art.areas.patients.glasses import GLASSES
from art.areas.patients.hats import HATS
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, centred, middle, screen
from art.kit.shapes import face, ground_shadow, heart, rays, sparkles, star, tooth
from art.kit.svg import (box, circle, clip, curve, ellipse, glow, group, oval_outline, path, polygon, rect,
                         rounded_outline, shaded)
from art.kit.widgets import MARGIN, round_button
from art.pipeline import Layout, Picture, node, sprite

FOLDER = "m_zhuangshi/ui"
TRAY_SIZE = (664, 204)
FLOOR = 56  # where the tools stand: high enough for the hands that point at them to be seen whole
LOWEST_TOOL_Y = 124
BUTTON = 128
BUTTON_ROW = 92

TOOLS = Stage(weight=4.5)
SHADOW = centred(f"{FOLDER}/yingzi.png", 144, 26, ground_shadow(70, 12))


def board(width, height):
    """A pink tray from (0, 0), whose lower edge runs out of the picture."""
    rim = shaded(rounded_outline(4, 4, width - 8, height + 80, 46), c.tint(c.ROSE, 0.3),
                 curve("M15 52Q17 15 54 13H130", c.WHITE, 5, opacity=0.7), offset=(-6, 0))
    return rim + shaded(rounded_outline(22, 22, width - 44, height + 60, 30), c.PAPER, shadow=c.SAND,
                        offset=(0, 8), width=4)


def _spray_gun():
    mist = group(circle(x, y, r, colour, None) for x, y, r, colour in (
        (-76, -22, 7, c.ROSE), (-92, -40, 9, c.SKY), (-98, -14, 8, c.GOLD), (-84, 4, 7, c.MINT),
        (-72, -48, 5, c.VIOLET)))
    paint = group(rect(-20, -94 + 16 * band, 70, 17, colour, stroke=None)
                  for band, colour in enumerate((c.WHITE, c.ROSE, c.GOLD, c.MINT)))
    return (mist + curve("M-8 0Q-10 26 4 32") + shaded("M14-4H50L64 72Q64 84 52 84H40Q30 84 28 72Z", c.VIOLET)
            + shaded(rounded_outline(-14, -90, 54, 56, 14), c.WHITE, paint)
            + rect(-19, -100, 64, 16, c.VIOLET, 7) + path("M-36-34L-62-26V-14L-36-6Z", c.GOLD)
            + shaded(rounded_outline(-40, -42, 106, 44, 20), c.SKY,
                     curve("M-24-30H16", c.WHITE, 6, opacity=0.7)))


def _brush_and_palette():
    blobs = group(circle(x, y, 11, colour, None) for x, y, colour in (
        (-42, 34, c.ROSE), (-28, 4, c.SKY), (2, -6, c.LIME), (-20, 58, c.VIOLET)))
    palette = shaded("M-66 30C-66-40 64-50 66 20C66 44 36 34 32 54C28 92-66 96-66 30Z", c.CREAM, blobs)
    brush = (shaded("M-9-30H9L7 88Q0 98-7 88Z", c.MINT, offset=(-4, 0)) + rect(-11, -48, 22, 22, c.GOLD, 4)
             + shaded("M-11-48C-28-70-8-84 2-106C12-86 28-68 11-48Z", c.CREAM,
                      ellipse(0, -96, 30, 28, c.ROSE, None)))
    return palette + group(brush, at=(30, -4), rotate=20)


def _jewel_box():
    gem = polygon([(-16, -22), (16, -22), (30, -4), (0, 30), (-30, -4)], c.AQUA) + curve(
        "M-26-4H26M-8-18L-10-4L0 24L10-4L8-18", c.WHITE, 3)
    return (shaded("M-62 10V-44Q-62-78-24-78H24Q62-78 62-44V10Z", c.VIOLET)
            + rect(-48, -64, 96, 76, c.tint(c.PINK, 0.4), 22, width=3)
            + group(star(30), at=(-36, -8), rotate=-16) + group(heart(), at=(38, -6), rotate=16, scale=0.68)
            + group(gem, at=(0, -28))
            + shaded(rounded_outline(-70, 8, 140, 68, 16), c.VIOLET, rect(-70, 8, 140, 17, c.GOLD, width=3))
            + group(heart(c.GOLD), at=(0, 36), scale=0.4))


def _tray(layout, pitch, tools):
    page = node("tool1")
    for tag, (name, drawing, size) in enumerate(tools, start=1):
        picture = TOOLS.icon(f"{FOLDER}/{name}.png", drawing, size)
        x = CENTRE_X + (tag - (len(tools) + 1) / 2) * pitch
        page.add(sprite(SHADOW, "yingzi", tag=tag, at=(x, FLOOR + 4)),
                 sprite(picture, name, tag=tag, at=(x, max(FLOOR + picture.height / 2, LOWEST_TOOL_Y))))
    tray = Picture(f"{FOLDER}/tuopan.png", *TRAY_SIZE, board(*TRAY_SIZE))
    return Layout(layout, screen(sprite(tray, "tuopan", at=(CENTRE_X, 0), anchor=(0.5, 0)),
                                 node("tool").add(page)))


def _landscape_icon():
    view = (box(72, 58, c.WINDOW_SKY, stroke=None) + circle(16, -11, 9, c.GOLD, None)
            + ellipse(20, 30, 34, 22, c.LIME, None) + ellipse(-20, 28, 34, 28, c.MINT, None))
    return box(74, 60, c.WHITE, 11, width=4) + clip(rounded_outline(-30, -23, 60, 46, 6), view)


def _zoom_in_icon():
    lens = circle(0, 0, 27, c.WINDOW_SKY, None) + group(tooth(width=8), scale=0.36)
    return group(curve("M22 22L38 38", c.INK, 17), curve("M22 22L38 38", c.GOLD, 9), lens,
                 circle(0, 0, 29, None, c.INK, 13), circle(0, 0, 29, None, c.GOLD, 6), at=(-5, -5))


def _zoom_out_icon():
    """Nobody in particular, in a party hat."""
    hat = shaded("M-17 0Q0 7 17 0L0-30Z", c.ROSE, width=4) + circle(0, -31, 5, c.WHITE, width=3)
    return (shaded(oval_outline(0, 8, 35, 33), c.LEMON, width=4) + group(face("happy"), at=(0, 8), scale=0.85)
            + group(hat, at=(12, -21), rotate=20))


def _show_buttons():
    def button(name, tag, colour, icon, **common):
        picture = centred(f"{FOLDER}/anniu_{name}.png", BUTTON + MARGIN, BUTTON + MARGIN,
                          round_button(colour, icon, BUTTON))
        return sprite(picture, name, tag=tag, at=(CENTRE_X + (tag - 2) * 200, BUTTON_ROW), **common), picture

    light = centred(f"{FOLDER}/guang.png", 200, 200, glow(0, 0, 100, c.LEMON, core=0.55),
                    rays(92, c.WHITE, opacity=0.6), sparkles([(0, -84, 13), (73, 42, 11), (-73, 42, 9)]))
    scenery, picture = button("changjing", 2, c.VIOLET, _landscape_icon())
    scenery.add(sprite(light, "guang", at=middle(picture), z=-1))
    page = node("tool1").add(button("paizhao", 1, c.ROSE, group(icons.camera(), scale=1.15))[0], scenery,
                             button("ziya", 3, c.MINT, _zoom_in_icon())[0],
                             button("xiao", 3, c.MINT, _zoom_out_icon(), visible=False)[0])
    return Layout("m_csb/zhanshi_tool.csb", screen(node("tool").add(page)))


def resources():
    yield _tray("m_csb/zhuangshi_tool1.csb", 200, [("penqiang", _spray_gun(), (170, 180)),
                                                   ("huabi", _brush_and_palette(), (160, 190)),
                                                   ("xiaoshipin", _jewel_box(), (150, 165))])
    yield _tray("m_csb/zhuangshi_tool2.csb", 290, [("maozi", HATS[2].crown + HATS[2].trim, (240, 160)),
                                                   ("yanjing", GLASSES[2], (230, 130))])
    yield _show_buttons()
