"""The hands, arrows and rings that show what to do, and the marks for what is chosen or done."""

from art.kit import icons, palette as c
from art.kit.layouts import centred, swatch
from art.kit.shapes import dashed_ring, hand, rays, sparkle
from art.kit.svg import around, circle, curve, fade, glow, group, line, oval_outline, path, shaded, tube
from art.pipeline import Picture, Skeleton, Timeline, node, sprite

DIM = 0.62  # how much a popup or a hint darkens the screen
SLANT = -38
SINGLE_ARROW = "M0-96L40-48H9V87Q9 96 0 96Q-9 96-9 87V-48H-40Z"  # slim, to show the tool it lies on
DOUBLE_ARROW = "M-176 0L-126-38V-16H126V-38L176 0L126 38V16H-126V38Z"
SKELETON_SCALE = 1.5  # the game enlarges the pointing hand by this much, so its parts are drawn larger


def _slanted_hand(file):
    """The fingertip is in the top left corner."""
    return Picture(file, 132, 116, group(hand(), at=(6, 8), rotate=SLANT, scale=0.8))


def _arrow(outline):
    return curve(outline, c.WHITE, 15) + shaded(outline, c.GOLD, offset=(-4, -5))


def _pointing_hand():
    """A hand that taps its origin and sends out a ripple."""
    glove = Picture("hand", 126, 158, group(hand(), at=(44, 4), scale=0.92))
    ripple = centred("ripple", 112, 112, circle(0, 0, 48, None, c.WHITE, 13),
                     circle(0, 0, 48, None, c.GUIDE_BLUE, 7))
    ring = sprite(ripple, "ripple", opacity=0)
    wrist = node("wrist", rotation=-24).add(
        sprite(glove, "hand", anchor=(44 / glove.width, 1 - 4 / glove.height)))
    tap = (Timeline(66)
           .offset(wrist, {0: (12, -20), 18: (0, 0), 30: (0, 0), 56: (12, -20)}, "smooth")
           .scale(wrist, {0: 1, 18: 0.88, 30: 0.88, 56: 1}, "smooth")
           .scale(ring, {17: 0.15, 52: 1}, "out").opacity(ring, {16: 0, 18: 255, 34: 255, 54: 0}))
    return Skeleton("zhishishou_lan", node().add(node("body", scale=1 / SKELETON_SCALE).add(ring, wrist)),
                    tap)


def _hints():
    yield _slanted_hand("common/head_move.png")
    yield _slanted_hand("common/head_click1.png")
    yield Picture("common/head_guide.png", 100, 118, group(hand(), at=(60, 116), rotate=180, scale=0.7))
    yield centred("common/head_yuan.png", 112, 112, dashed_ring())
    yield centred("common/head_guide_jiantoudan.png", 108, 212, _arrow(SINGLE_ARROW))
    yield centred("common/head_guide_jiantou.png", 372, 96, _arrow(DOUBLE_ARROW))
    half_turn = (tube("M-42-16A45 45 0 0 1 30-34", c.GOLD, 12, width=4)
                 + path("M48-54L50-12L12-22Z", c.GOLD, width=4))
    yield centred("common/head_xuanzhuan.png", 124, 124, around(2, half_turn))
    yield _pointing_hand()


def _marks():
    yield centred("common/duigou.png", 76, 76, circle(0, 0, 36, c.WHITE, None),
                  shaded(oval_outline(0, 0, 31, 31), c.LIME, offset=(0, -5), width=4),
                  group(icons.tick(), scale=0.72))
    yield centred("common/list_yes_1.png", 170, 170, glow(0, 0, 85, c.LEMON, core=0.5),
                  rays(80, c.GOLD, opacity=0.6))
    yield centred("common/list_yes_2.png", 140, 140, glow(0, 4, 66, c.LEMON, core=0.7),
                  line(-40, 62, 40, 62, c.INK, 15), line(-40, 62, 40, 62, c.GOLD, 8))
    yield centred("common/list_yes_3.png", 132, 132, circle(0, 0, 52, None, c.LEMON, 7),
                  around(6, group(sparkle(13, c.WHITE, c.GOLD, 2), at=(0, -52))))


def _effects():
    yield swatch("common/hui.png", c.INK, DIM)
    yield swatch("printscreen/effect.png", c.WHITE)
    yield Picture("common/streak.png", 16, 16,
                  fade(0, 0, 16, 8, c.WHITE, c.WHITE, (0, 1)) + fade(0, 8, 16, 8, c.WHITE, c.WHITE, (1, 0)))
    yield centred("NTPNG/Nc/shouhuo_po.png", 400, 400,
                  circle(0, 0, 120, None, c.AQUA, 14, stroke_dasharray="60 34"),
                  around(8, line(0, -150, 0, -184, c.WHITE, 18)))


def resources():
    yield from _hints()
    yield from _marks()
    yield from _effects()
