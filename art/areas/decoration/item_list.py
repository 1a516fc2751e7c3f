"""The strip of decoration items: its board, its cells and the pictures of the backgrounds."""

from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, WIDTH, button_picture, centred, figure, middle, screen
from art.kit.svg import box, circle, clip, group, line, rounded_outline
from art.kit.widgets import price_tag, video_badge
from art.pipeline import Layout, Picture, node, sprite

from .scenery import BACKGROUNDS
from .trays import FOLDER, board

BOARD_HEIGHT = 184
CELL = 144
AREA = (549, 150)  # three backgrounds; a fourth item is cut off, which shows that the strip scrolls
AREA_AT = (104, 4)
CARD = (132, 120)
CARD_RISE = 8  # leaves room for the selection mark below
THUMBNAIL = (171, 120)
FIRST_THUMBNAIL = 3


def _card():
    """Translucent, so that the selection mark glows through it."""
    return box(*CARD, c.PINK, 24, None, opacity=0.25) + box(*CARD, None, 24, c.tint(c.ROSE, 0.4), 4)


def _strip():
    strip = Picture(f"{FOLDER}/list_bj.png", WIDTH + 16, BOARD_HEIGHT, board(WIDTH + 16, BOARD_HEIGHT))
    back = button_picture(f"{FOLDER}/fanhui.png", c.ORANGE, icons.arrow(turn=180))
    return Layout("m_csb/zhuangshi_list.csb", screen(
        sprite(strip, "bg", at=(CENTRE_X, 0), anchor=(0.5, 0)), node("quyu", size=AREA, at=AREA_AT),
        sprite(back, "fanhui", at=(59, AREA_AT[1] + AREA[1] / 2 + CARD_RISE))))


def _cell():
    tag = centred(f"{FOLDER}/goumai.png", 116, 46, price_tag(w=104, h=36))
    return Layout("m_csb/zhuangshi_list_icon.csb", node().add(
        sprite(centred(f"{FOLDER}/list_kuang.png", CELL, CELL, _card()), at=(0, CARD_RISE)),
        node("icon", at=(0, CARD_RISE)),
        sprite(centred(f"{FOLDER}/shipin.png", 68, 64, video_badge(42)), "shipin", at=(40, -40)),
        sprite(tag, "goumai", at=(10, -48)).add(figure("num", 26, at=middle(tag, dx=16)))))


def _clear():
    def sign(colour, width):
        return circle(0, 0, 32, None, colour, width) + line(-22, -22, 22, 22, colour, width)

    return centred("common/clear.png", CELL, CELL,
                   group(_card(), sign(c.INK, 19), sign(c.ROSE, 10), at=(0, -CARD_RISE)))


def _thumbnail(number, scene):
    width, height = THUMBNAIL
    outline = rounded_outline(-width / 2, -height / 2, width, height, 22)
    view = group(scene(), at=(-width / 2, -height / 2 - 32), scale=width / WIDTH)
    return centred(f"{FOLDER}/s_anniu_cj{number}.png", width + 6, height + 6, clip(outline, view),
                   box(width, height, None, 22, width=4))


def resources():
    yield _strip()
    yield _cell()
    yield _clear()
    for number, scene in enumerate(BACKGROUNDS, start=FIRST_THUMBNAIL):
        yield _thumbnail(number, scene)
