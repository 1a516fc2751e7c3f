"""The exit dialog and the you-may-also-like box, with patients looking over their boards."""

from art.areas.clinic.faces import happy_head
from art.areas.patients.cast import CAT, CHILD, COW, DOG, RABBIT
from art.areas.publishing.cells import cell, frame, name_label, socket
from art.areas.publishing.toys import gamepad
from art.kit import palette as c
from art.kit.layouts import (CENTRE_X, CLOSE, SHORT_HEIGHT, area, centred, dialog, middle, panel_picture,
                             pill_picture, screen)
from art.kit.svg import circle, group, path, rect
from art.kit.widgets import ribbon
from art.pipeline import Layout, node, sprite

BOARD_WIDTH = 610
COLUMNS = (-180, 0, 180)
ICON = 128
NAME_SIZE, NAME_WIDTH, NAME_DROP = 22, 172, 20
MORE = pill_picture("apps/more.png", c.VIOLET, group(gamepad(), scale=0.62), "更多 More", 262)


def _onlookers(name, patients, board_top):
    """Heads to go behind a board, with their chins on its edge."""
    left = -(len(patients) - 1) * 75
    heads = (happy_head(patient, 132, at=(left + 150 * index, 56)) for index, patient in enumerate(patients))
    return sprite(centred(f"apps/{name}_onlookers.png", 520, 300, heads), at=(CENTRE_X, board_top + 110))


def _board(name, h, colour, title, places):
    """A board with its title and a socket at each of the places, which are measured with y up."""
    return panel_picture(f"apps/{name}_board.png", BOARD_WIDTH, h, colour,
                         group(ribbon(370, title, c.ROSE, 68), at=(-6, 78 - h / 2)),
                         group(group(socket(ICON), at=(x, -y)) for x, y in places))


def _door():
    return (rect(-22, -27, 40, 54, c.MOUTH, 5, width=4) + path("M-22-27L4-19V33L-22 27Z", c.WHITE, width=4)
            + circle(-4, 6, 3, c.INK, None))


def _exit_dialog():
    height, at, row, buttons_y = 520, (CENTRE_X, 470), 40, 298
    board = _board("exit", height, c.SKY, "要走了吗？Leaving?", [(x, row) for x in COLUMNS])
    leave = pill_picture("apps/leave.png", c.ORANGE, _door(), "退出 Leave", 262)
    # Down to the buttons, with a gap.
    name_height = at[1] + row - ICON / 2 - NAME_DROP - (buttons_y + leave.height / 2) - 12
    cells = [frame("app", ICON, index, tag=index + 1, at=(x, 0)).add(
        name_label(NAME_SIZE, NAME_WIDTH, (ICON / 2, -NAME_DROP), name_height),
        area("wan", NAME_WIDTH, 60, at=(ICON / 2, -30)))
        for index, x in enumerate(COLUMNS)]
    root = dialog(board, node("gengduo", at=(CENTRE_X, at[1] + row)).add(*cells),
                  sprite(leave, "tuichu", at=(CENTRE_X - 141, buttons_y)),
                  sprite(MORE, "more_apps", at=(CENTRE_X + 141, buttons_y)), at=at, height=SHORT_HEIGHT)
    root.children.insert(0, _onlookers("exit", (DOG, CHILD, CAT), at[1] + height / 2))
    return root


def _suggestion_box():
    height, y = 700, 430
    places = [(x, row) for row in (136, -66) for x in COLUMNS]
    board = _board("like", height, c.MINT, "猜你喜欢 For you", places)
    slots = [cell(ICON, index, place, NAME_SIZE, NAME_WIDTH, NAME_DROP) for index, place in enumerate(places)]
    box = sprite(board, "bg", at=(CENTRE_X, y)).add(
        node("kuang_root", at=middle(board)).add(*slots), sprite(MORE, "btn_more", at=middle(board, 0, -262)),
        sprite(CLOSE, "btn_close", at=(board.width - 44, board.height - 34)))
    return screen(_onlookers("like", (RABBIT, COW), y + height / 2), box, height=SHORT_HEIGHT)


def resources():
    yield Layout("apps/tuichu_shu.csb", _exit_dialog())
    yield Layout("apps/app_zhanshi_shu.csb", _suggestion_box())
