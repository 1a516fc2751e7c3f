"""The check-in calendar: seven days, each with its gift."""

from art.areas.dormant.props import inked, present
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, centred, dialog, panel_picture, screen
from art.kit.logo import mascot, toothbrush
from art.kit.shapes import coin, face, heart, rays, sparkles, star
from art.kit.svg import box, circle, clip, group, mirrored, rect, rounded_outline, text, tube
from art.pipeline import Layout, node, sprite

PAGE = (620, 800)
PAGE_AT = (CENTRE_X, 560)
DAY = (168, 204)
LAST_DAY = (536, 204)
HEADER = 46
PLACES = (*((x, y) for y in (782, 556) for x in (156, 340, 524)), (CENTRE_X, 318))


def _coins(*places):
    return group(group(coin(28), at=place) for place in places)


def _gifts():
    """In the order of the days."""
    brush = group(toothbrush(), rotate=35, scale=0.95) + sparkles(((36, 26, 13), (-40, -8, 9)), c.GOLD)
    hoard = (mirrored(_coins((-196, 26), (-156, 28), (-176, -4)))
             + group(present(c.SKY, c.WHITE), at=(-92, 12), scale=0.78)
             + group(present(c.MINT, c.ROSE), at=(92, 12), scale=0.78) + group(present(c.ROSE), scale=1.1))
    return (coin(42), brush, group(heart(), group(face(), at=(0, 2), scale=0.7), scale=1.35),
            _coins((0, -22), (-26, 18), (26, 18)), star(58) + group(face(), at=(0, 6), scale=0.75),
            group(present(c.VIOLET), scale=0.95), hoard)


def _leaf(day, gift, w, h, is_today):
    """One leaf of the calendar."""
    header, paper = (c.ROSE, c.LEMON) if is_today else (c.SKY, c.WHITE)
    light = rays(w, opacity=0.6) if is_today else circle(0, 0, 64, c.ICE, None)
    sheet = clip(rounded_outline(-w / 2, -h / 2, w, h, 24), box(w, h, paper, stroke=None),
                 group(light, gift, at=(0, HEADER / 2)), rect(-w, -h, 2 * w, h / 2 + HEADER, header))
    return sheet + box(w, h, None, 24) + text(day, 0, (HEADER - h) / 2, 32)


def _cell(day, gift, place):
    w, h = LAST_DAY if day == len(PLACES) else DAY
    looks = (sprite(inked(f"daily/{name}_{day}.png", w + 8, h + 8, _leaf(day, gift, w, h, name == "today")),
                    name, visible=name == "day") for name in ("day", "today"))
    return node("daily", tag=day, at=place).add(*looks)


def _stamps():
    stamp = centred("daily/flag.png", 84, 84, circle(0, 0, 38, c.MINT), circle(0, 0, 30, None, c.WHITE, 3),
                    group(icons.tick(), scale=0.85))
    for day, (x, y) in enumerate(PLACES, 1):
        w, h = LAST_DAY if day == len(PLACES) else DAY
        yield sprite(stamp, "flag", tag=day, at=(x + w / 2 - 32, y - h / 2 + 30), rotation=-10, visible=False)


def resources():
    rings = mirrored(circle(x, -PAGE[1] / 2 + 42, 10, c.SAND, None)
                     + tube(f"M{x} {-PAGE[1] / 2 + 2}v38", c.STEEL, 9, width=4) for x in (130, 200))
    board = panel_picture("daily/board.png", *PAGE, c.ORANGE, rings)
    greeter = sprite(centred("daily/mascot.png", 290, 220, group(mascot(), scale=1.25)), at=(CENTRE_X, 975))
    cells = map(_cell, range(1, len(PLACES) + 1), _gifts(), PLACES)
    calendar = dialog(board, greeter, *cells, *_stamps(), at=PAGE_AT)
    yield Layout("daily/daily.csb", screen(node("daily", children=calendar.children)))
