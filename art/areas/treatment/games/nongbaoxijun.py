"""The abscess: germs over a swollen gum with blisters, and the needle and the steriliser at work."""

from art.areas.mouths.illnesses.yazhouyan import blister, wound
from art.areas.treatment import close_up as lens
from art.areas.treatment.meters import countdown
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, medicine_page, tray
from art.kit import palette as c
from art.kit.shapes import bubble, cloud, face, germ, sparkle, splat_outline
from art.kit.svg import box, circle, curve, glow, group, polar, shaded
from art.pipeline import Layout, Timeline, node, sprite

_STERILISER_PRICE = 600
_LUMP = (340, 486)
_LUMP_COLOUR = "#D875C0"
_BLISTERS = ((222, 474), (344, 534), (452, 462))
_GERMS = (((144, 610), c.LIME, -14), ((262, 742), c.VIOLET, 8), ((424, 736), c.SKY, -8),
          ((536, 604), c.ORANGE, 14))
_FRAMES = 75  # of both animations
_IN_HAND = {"rotation": -45, "scale": 1.2}  # the animated needle takes over from the dragged one
_NOZZLE = (500, 720)
_PUFFS = ((380, 770), (400, 640), (250, 760), (270, 620), (150, 660), (330, 700), (480, 590), (180, 560),
          (340, 540))


def _lump():
    outline = "M-160 62C-222 20-186-72-96-62C-66-134 76-132 102-58C190-66 216 44 140 76Q-10 136-160 62Z"
    freckles = group(circle(x, y, r, c.tint(_LUMP_COLOUR, 0.35), None)
                     for x, y, r in ((-62, -22, 9), (66, -26, 8), (150, -14, 7)))
    shine = curve("M-168-6Q-160-38-128-44", c.WHITE, 9, opacity=0.6)
    return (group(glow(0, 0, 230, c.RED, 0.55, 0.6), scale=(1, 0.62))
            + shaded(outline, _LUMP_COLOUR, freckles, shine, offset=(-12, -16))
            + group(face("ouch"), at=(-2, 44), scale=1.4))


def _mess():
    """The green slime that fleeing germs leave."""
    bubbles = group(group(bubble(r, c.LEAF), at=(x, y))
                    for x, y, r in ((-50, -20, 20), (34, 30, 15), (52, -34, 11), (-16, 46, 9)))
    puddle = shaded(splat_outline(100, 7), c.LIME, bubbles, offset=(-8, -10))
    return group(puddle, scale=(1.3, 0.9)) + circle(-160, 76, 12, c.LIME) + circle(164, -72, 9, c.LIME)


def _spots(name, size, drawing, **common):
    picture = lens.picture(name, (size, size), drawing)
    return node(name).add(*(sprite(picture, name, tag=tag, at=place, **common)
                            for tag, place in enumerate(_BLISTERS, 1)))


def _germs():
    return node("xijun").add(*(
        lens.thing("xijun", f"xijun{tag}", (124, 124), group(germ(colour), rotate=turn, scale=0.88), place,
                   tag=tag) for tag, (place, colour, turn) in enumerate(_GERMS, 1)))


def _close_up():
    return lens.close_up("m_csb/zhiliao_nongbaoxijun_da.csb", "swollen", front=[
        lens.thing("fayan", "fayan", (460, 286), _lump(), _LUMP),
        _spots("shangkou", 96, wound(32), visible=False), _spots("nongbao", 104, blister(41)),
        lens.thing("fayan_xijun", "fayan_xijun", (380, 260), _mess(), _LUMP, visible=False), _germs(),
        countdown(lens.METER, visible=False),
        lens.rubbing_bar()])


def _prick():
    """Round the origin: the needle pokes, fills up and backs away, and the blister pops into glints."""
    filling = lens.thing("ye", "zhen_ye", (32, 84), box(31, 82, c.GOLD, 6, None), (0, -58), anchor=(0.5, 1))
    needle = node("zhen", **_IN_HAND).add(tools.NEEDLE.anchored("guan", (0, 0)), filling)
    timeline = (Timeline(_FRAMES).scale(filling, {0: (1, 0), 12: (1, 0), 58: (1, 1)})
                .offset(needle, {0: (0, 0), 6: (14, -14), 12: (-2, 2), 60: (2, -2), _FRAMES: (70, -70)},
                        "smooth")
                .opacity(needle, {0: 255, 62: 255, _FRAMES: 0}))
    glint = lens.picture("zhen_xing", (32, 32), sparkle(13, c.WHITE, c.AMBER, 2))
    root = node()
    for angle in range(0, 360, 60):
        piece = sprite(glint, opacity=0)
        root.add(piece)
        timeline.offset(piece, {0: (0, 0), 12: (0, 0), 40: polar(62, angle)}, "out")
        timeline.opacity(piece, {0: 0, 11: 0, 13: 255, 32: 255, 44: 0})
    return Layout("m_csb/zhiliao_nongbaoxijun_da_zhen_animate.csb", root.add(needle), timeline)


def _spray():
    """In the close-up's space: the steriliser mists the germs. It stays there, so all of it ends unseen."""
    bottle = tools.STERILISER.resized("shajunji_da", 1.2).anchored("shajunji", _NOZZLE)
    timeline = (Timeline(_FRAMES).rotation(bottle, {0: 0, 12: 16, 32: -14, 52: 8, 66: 0}, "smooth")
                .opacity(bottle, {0: 0, 6: 255, 64: 255, _FRAMES - 1: 0}))
    mist = lens.picture("shajunji_wu", (170, 110), cloud(c.tint(c.AQUA, 0.6), c.SKY),
                        group(bubble(12), at=(66, -36)), group(sparkle(14, c.WHITE), at=(-14, 4)))
    root = node()
    for index, place in enumerate(_PUFFS):
        puff, start = sprite(mist, at=_NOZZLE, opacity=0), 2 + 4 * index
        root.add(puff)
        timeline.position(puff, {start: _NOZZLE, start + 26: place}, "out")
        timeline.scale(puff, {start: 0.15, start + 26: 1}, "out")
        timeline.opacity(puff, {0: 0, start: 0, start + 4: 230, start + 22: 230, start + 38: 0})
    return Layout("m_csb/zhiliao_nongbaoxijun_da_shajuji_animate.csb", root.add(bottle), timeline)


def resources():
    yield tray("m_csb/zhiliao_nongbaoxijun_tool.csb", [Slot("fangdajing", tools.MAGNIFIER)])
    yield _close_up()
    yield tray("m_csb/zhiliao_nongbaoxijun_da_tool.csb",
               [Slot("shajundeng", tools.GERM_LAMP),
                Slot("shajunji", tools.STERILISER, tag=2, price=_STERILISER_PRICE)],
               [Slot("mianbang2", tools.SWAB)], [Slot("zhen", tools.NEEDLE), Slot("mianbang", tools.SWAB)],
               medicine_page())
    yield _prick()
    yield _spray()
