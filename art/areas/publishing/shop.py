"""The more-apps panel: a toy shop whose shelves hold the apps."""

from art.areas.clinic.furniture import block, cushion
from art.areas.publishing.cells import RIM, cell, socket
from art.kit import palette as c
from art.kit.layouts import CENTRE_X, CLOSE, SHORT_HEIGHT, WIDTH, centred, screen
from art.kit.shapes import heart, star
from art.kit.svg import group, mirrored, path, text
from art.kit.widgets import ribbon
from art.pipeline import Layout, Picture, node, sprite

# A shelf and its cells are drawn large and shown at this scale. The game puts rows ROW_PITCH apart.
SCALE = 0.75
ROW_PITCH = 280
COLUMNS = (-315, -105, 105, 315)
ICON = 148
ICON_Y, BOARD_Y = -100, -186
NAME_SIZE, NAME_WIDTH, NAME_DROP = 26, 204, 44
# Down to the rims of the row below, which reach a little past their cells.
NAME_HEIGHT = ROW_PITCH - ICON - RIM - NAME_DROP - 4
NEW_ROWS = 3
NEW_TOP = 796
HEADING_HEIGHT = 88
HOT_TOP = NEW_TOP - NEW_ROWS * ROW_PITCH * SCALE - HEADING_HEIGHT
AWNING_WIDTH = 2040  # reaches the sides of a window that is wider than the page


def _wall():
    stripes = (block(x, 0, 34, SHORT_HEIGHT, c.tint(c.WALL_PEACH, 0.4)) for x in range(17, WIDTH, 68))
    return Picture("apps/wall.png", WIDTH, SHORT_HEIGHT,
                   group(block(0, 0, WIDTH, SHORT_HEIGHT, c.WALL_PEACH), stripes))


def _awning():
    def cloth(colour_of):
        return group(path(f"M{x} -75h68V32a34 30 0 0 1-68 0Z", colour_of(index), None)
                     for index, x in enumerate(range(-AWNING_WIDTH // 2, AWNING_WIDTH // 2, 68)))

    return centred("apps/awning.png", AWNING_WIDTH, 150,
                   group(cloth(lambda _: c.INK), at=(0, 7), opacity=0.14),
                   cloth(lambda index: c.WHITE if index % 2 else c.tint(c.ROSE, 0.2)))


def _heading(name, words, colour, emblem, top):
    picture = centred(f"apps/heading_{name}.png", 470, 84, group(ribbon(250, words, colour, 54), at=(0, -6)),
                      mirrored(group(emblem, at=(204, 2))))
    return sprite(picture, at=(CENTRE_X, top + HEADING_HEIGHT / 2 - 6))


def _shelf(top):
    """A board under a row of four sockets, hanging from `top` in the cells' own scale."""
    middle = -ROW_PITCH / 2
    board = (cushion(-424, 16, 848, 62, c.PAPER, 18) + cushion(-436, 0, 872, 24, c.WOOD, 12))
    picture = centred("apps/shelf.png", 880, ROW_PITCH, group(board, at=(0, middle - BOARD_Y)),
                      group(group(socket(ICON), at=(x, middle - ICON_Y)) for x in COLUMNS))
    return sprite(picture, at=(0, top + middle))


def _cells(row):
    return [cell(ICON, row * (len(COLUMNS) + 1) + column, (x, ICON_Y - row * ROW_PITCH), NAME_SIZE, NAME_WIDTH,
                 NAME_DROP, NAME_HEIGHT)
            for column, x in enumerate(COLUMNS)]


def _page():
    new_section = {"at": (CENTRE_X, NEW_TOP), "scale": SCALE}
    title = centred("apps/title.png", 500, 110, ribbon(360, "更多游戏 More games", c.VIOLET, 66))
    end = centred("apps/end.png", 130, 32,
                  (group(star(12, stroke=None, fill=c.WOOD), at=(x, 0)) for x in (-44, 0, 44)))
    scrolling = node("gundong").add(
        _heading("new", "新游戏 New", c.MINT, star(22, width=4), NEW_TOP),
        node(**new_section).add(*(_shelf(-row * ROW_PITCH) for row in range(NEW_ROWS))),
        node("xin", **new_section).add(*(each for row in range(NEW_ROWS) for each in _cells(row))),
        _heading("hot", "热门 Popular", c.ORANGE, group(heart(width=8), scale=0.52), HOT_TOP),
        node("gengduo", at=(CENTRE_X, HOT_TOP)))
    return screen(sprite(_awning(), at=(CENTRE_X, SHORT_HEIGHT - 75)), sprite(title, at=(CENTRE_X, 974)),
                  scrolling, sprite(end, "end", at=(CENTRE_X, HOT_TOP)), height=SHORT_HEIGHT)


def resources():
    yield Layout("apps/apps_bj_shu.csb",
                 screen(sprite(_wall(), at=(CENTRE_X, SHORT_HEIGHT / 2)), height=SHORT_HEIGHT))
    yield Layout("apps/apps_shu.csb", _page())
    yield Layout("apps/apps_shu_close.csb", screen(sprite(CLOSE, "close", at=(58, 968)), height=SHORT_HEIGHT))
    yield Layout("apps/apps_1ceng_shu.csb",
                 node().add(node(scale=SCALE).add(_shelf(0)), node("gengduo", scale=SCALE).add(*_cells(0))))
    yield centred("apps/more_new.png", 84, 84, group(star(36, c.RED, width=4, points=10, inner=0.8),
                                                     text("新", 0, 0, 32, stroke=None), rotate=12))
