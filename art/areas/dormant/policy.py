"""The page that shows the privacy policy inside the game."""

from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, CLOSE, SHORT_HEIGHT, WIDTH, centred, screen, swatch
from art.kit.svg import box, group, rect, text
from art.pipeline import Layout, sprite
from art.pipeline import text as label

FOLDER = "yinsizhengcekuang"
BAR_HEIGHT = 120
MARGIN = 20
PAPER_SIZE = 16


def _layout(suffix, *children):
    return Layout(f"{FOLDER}/{FOLDER}_shu{suffix}.csb", screen(*children, height=SHORT_HEIGHT))


def _bar():
    edge = rect(-CENTRE_X, BAR_HEIGHT / 2 - 8, WIDTH, 8, c.shade(c.MINT), stroke=None)
    return centred(f"{FOLDER}/tiao.png", WIDTH, BAR_HEIGHT, box(WIDTH, BAR_HEIGHT, c.MINT, stroke=None), edge,
                   group(icons.lock(), at=(-284, -4), scale=1.1),
                   text("隐私政策", -234, -22, 36, anchor="start"),
                   text("Privacy Policy", -234, 22, 25, c.INK, None, anchor="start"))


def resources():
    bar_y = SHORT_HEIGHT - BAR_HEIGHT / 2
    yield _layout("_bj", sprite(swatch(f"{FOLDER}/paper.png", c.PAPER, size=PAPER_SIZE),
                                at=(CENTRE_X, SHORT_HEIGHT / 2),
                                scale=(WIDTH / PAPER_SIZE, SHORT_HEIGHT / PAPER_SIZE)))
    yield _layout("_close", sprite(_bar(), "tiao", at=(CENTRE_X, bar_y)),
                  sprite(CLOSE, "close", at=(WIDTH - 64, bar_y + 5)))
    yield _layout("", label("", "info", font_size=26, align="left", valign="top", colour=c.INK,
                            anchor=(0.5, 1), at=(CENTRE_X, SHORT_HEIGHT - MARGIN)))
