"""The surgery behind the chair, for the diagnosis and the treatment. The chair comes with the patient."""

from art.areas.clinic import furniture
from art.areas.clinic.furniture import block, cushion
from art.areas.clinic.waiting_room import illness_album_button
from art.kit import palette as c
from art.kit.layouts import CENTRE, CENTRE_X, HEIGHT, WIDTH, screen
from art.kit.svg import circle, curve, ellipse, glow, group, line
from art.pipeline import Layout, Picture, sprite

WALL_TILE = 85
COUNTER_TOP = 760
FLOOR_TOP = 1010


def _tiles():
    across = "".join(f"M0 {y}H{WIDTH}" for y in range(40, COUNTER_TOP, WALL_TILE))
    down = "".join(f"M{x} 0V{COUNTER_TOP}" for x in range(WALL_TILE // 2, WIDTH, WALL_TILE))
    return block(0, 0, WIDTH, HEIGHT, c.WALL_AQUA) + curve(across + down, c.WHITE, 4, opacity=0.45)


def _lamp():
    bulbs = group(circle(x, 8, 17, c.tint(c.LEMON, 0.3), c.WHITE, 4) for x in (-52, 0, 52))
    return (glow(0, 90, 260, c.tint(c.LEMON, 0.6), 0.8) + line(0, -120, 0, -30, c.STEEL, 18)
            + cushion(-30, -52, 60, 30, c.tint(c.SLATE, 0.45), 12) + ellipse(0, 0, 116, 44, c.WHITE, None)
            + ellipse(0, 8, 98, 29, c.STEEL, None) + bulbs)


def _cupboards():
    doors = group(cushion(x, COUNTER_TOP + 40, 150, 186, c.ICE, 16) + line(x + 50, COUNTER_TOP + 72, x + 100,
                                                                           COUNTER_TOP + 72, c.STEEL, 9)
                  for x in range(10, WIDTH, 170))
    return (block(0, COUNTER_TOP, WIDTH, FLOOR_TOP - COUNTER_TOP, c.tint(c.BLUE, 0.62)) + doors
            + block(0, COUNTER_TOP, WIDTH, 24, c.WHITE) + block(0, FLOOR_TOP, WIDTH, HEIGHT, c.FLOOR_MINT))


def _room():
    return Picture("m_zhenduan/surgery.png", WIDTH, HEIGHT, group(
        _tiles(), group(_lamp(), at=(CENTRE_X, 100)),
        group(furniture.poster(c.ROSE), at=(140, 236), rotate=-5),
        group(furniture.shelf(), at=(540, 268)), group(furniture.shelf(), at=(40, 520)),
        group(furniture.clock(), at=(640, 470)), _cupboards()))


def resources():
    for name in ("zhenduan_bj", "zhiliao_bj"):
        yield Layout(f"m_csb/{name}.csb", screen(sprite(_room(), at=CENTRE)))
    yield Layout("m_csb/zhenduan.csb", screen())
    yield Layout("m_csb/zhenduan_btn.csb", screen(illness_album_button((596, 1134))))
