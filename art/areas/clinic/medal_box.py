"""The gift box that brings a new medal."""

from art.kit import palette as c
from art.kit.layouts import CENTRE_X, area, centred, screen
from art.kit.shapes import ground_shadow, rays, star
from art.kit.svg import curve, glow, group, mirrored, path, rect, rounded_outline, shaded
from art.pipeline import Layout, node, sprite

BOX_Y = 112  # the whole box must fit into the 300 units by which it slides away
BOX_SCALE = 0.82  # it stands between the two album buttons
LID_Y = 86
TOUCH_SIZE = 300
PACKED_SCALE = 0.36  # the medal and its glow hide behind the box until the lid is off


def _band(top, height):
    return rect(-24, top, 48, height, c.GOLD, width=4) + rect(-15, top, 9, height, c.LEMON, stroke=None)


def _body():
    stars = mirrored(group(star(r, c.PINK, None), at=(x, y), rotate=x)
                     for x, y, r in ((-82, -24, 15), (-52, 14, 11), (-86, 48, 12)))
    lid_shadow = rect(-120, -80, 240, 28, c.INK, stroke=None, opacity=0.14)
    return (group(ground_shadow(146, 17), at=(0, 80))
            + shaded(rounded_outline(-116, -80, 232, 160, 18), c.ROSE, stars, _band(-90, 180), lid_shadow,
                     offset=(-12, -6)))


def _lid():
    loop = (shaded("M0-28C-24-84-84-78-76-44C-70-24-30-24 0-28Z", c.GOLD, offset=(0, -7))
            + path("M-14-31C-30-56-56-56-54-44C-50-34-30-32-14-31Z", c.AMBER, None))
    gloss = curve("M-116-2Q-114-14-98-15H-70", c.WHITE, 6, opacity=0.6)
    return (mirrored(loop)
            + shaded(rounded_outline(-132, -28, 264, 58, 16), c.tint(c.ROSE, 0.2), _band(-40, 80), gloss)
            + rect(-19, -50, 38, 30, c.GOLD, 12))


def resources():
    shine = centred("m_xuanzebingren/medal_glow.png", 300, 300, glow(0, 0, 150, c.LEMON, core=0.45),
                    rays(132, c.WHITE, opacity=0.55))
    lid = sprite(centred("m_xuanzebingren/box_lid.png", 228, 132, group(_lid(), scale=BOX_SCALE)),
                 at=(TOUCH_SIZE / 2, TOUCH_SIZE / 2 + 60))
    box = node("hezi", at=(CENTRE_X, BOX_Y)).add(
        node("jiangbei", at=(0, 52), scale=PACKED_SCALE).add(sprite(shine, "guang")),
        sprite(centred("m_xuanzebingren/box.png", 246, 164, group(_body(), scale=BOX_SCALE))),
        # The lid answers for the whole box, so that a tap anywhere on the present opens it.
        area("gaizi", TOUCH_SIZE, TOUCH_SIZE, at=(0, LID_Y - 60)).add(lid))
    yield Layout("m_csb/xuanze_jiangbei.csb", screen(box))
