"""The more-games button, a window on changing toys, and the three apps that rise from it like balloons."""

from art.areas.publishing import toys
from art.areas.publishing.cells import frame
from art.kit import palette as c
from art.kit.layouts import SHORT_HEIGHT, area, centred, screen
from art.kit.svg import box, curve, group, masked, text
from art.kit.widgets import button
from art.pipeline import Layout, Timeline, node, sprite, text as label

# The game enlarges the toys 1.85 times. The button is drawn large and shown small, so they stay sharp.
ENLARGED = 3
SIZE, WINDOW = 88, 64
HOME_SCALE = 0.46
BAR_SCALE = 1 / ENLARGED / (0.52 * 1.1368)  # undoes the game's two scales, to match the bar's buttons
TOY_SIDE = 112
SHOWN = ((toys.gamepad, c.SKY), (toys.rocket, c.BLUE), (toys.fish, c.AQUA), (toys.cake, c.LEMON),
         (toys.car, c.MINT), (toys.drum, c.LIME), (toys.twinkle, c.PINK))

BALLOON_SCALE = 1.1
BALLOON_ICON = 116
BALLOONS = ((0, 446), (-82, 262), (82, 262))
NAME_DROP = 88


def _button():
    window = box(WINDOW, WINDOW, c.BLACK, 17, None)
    body = masked(box(120, 120, c.WHITE, stroke=None) + window, button(c.VIOLET))
    return centred("moregames/mainbtn_more_zh.png", 100 * ENLARGED, 106 * ENLARGED, group(
        body, box(WINDOW, WINDOW, None, 17, width=3), text("更多", 0, 38, 19), scale=ENLARGED))


def _toy(number, toy, colour):
    return centred(f"moregames/{number}.png", TOY_SIDE, TOY_SIDE,
                   box(TOY_SIDE, TOY_SIDE, c.tint(colour, 0.2), 20, None),
                   group(toy(), at=(0, -3), scale=0.72))


def _balloon(index, x, y):
    """A slot, with a plate for the name and a string from its lower edge down to the button."""
    half = BALLOON_ICON / 2
    length = y - half
    way = f"M0 {-length / 2}C14-20 {-x - 14} -10 {-x} {length / 2}"
    string = centred(f"apps/string_{index}.png", 200, length, curve(way, c.INK, 4))
    plate = centred("apps/name_plate.png", 168, 42, box(162, 36, c.PAPER, 14, width=3))
    return frame("app", BALLOON_ICON, index, tag=index + 1, at=(x, y)).add(
        sprite(string, at=(half, -length / 2), z=-3), sprite(plate, at=(half, half - NAME_DROP)))


def _badge():
    slots = [_balloon(index, *place) for index, place in enumerate(BALLOONS)]
    below = [{"tag": index + 1, "at": (x, y - NAME_DROP)} for index, (x, y) in enumerate(BALLOONS)]
    names = node("name_root", scale=BALLOON_SCALE).add(
        *(label("", font_size=22, colour=c.INK, **place) for place in below))
    areas = node("anzhuang_root", scale=BALLOON_SCALE).add(
        *(area("anzhuang", 150, 44, **place) for place in below))
    timeline = Timeline().opacity(names, {0: 0, 40: 0, 56: 255})
    for index, slot in enumerate(slots):
        start, end = 8 * index, 8 * index + 28
        timeline.position(slot, {start: (0, 0), end: slot.at}, "back").scale(slot, {start: 0, end: 1}, "back")
    root = node().add(node("root", scale=BALLOON_SCALE).add(*slots), names, areas)
    return Layout("apps/add_more_anim_node.csb", root, timeline)


def resources():
    picture = _button()
    yield from (_toy(number, *shown) for number, shown in enumerate(SHOWN, 1))
    home = node("holder", at=(88, 80), scale=HOME_SCALE).add(sprite(picture, "moregames"))
    yield Layout("moregames/moregames.csb", screen(home, height=SHORT_HEIGHT))
    in_bar = node("holder", scale=BAR_SCALE).add(sprite(picture, "moregames"))
    nod = Timeline(frames=240).rotation(in_bar, {0: 0, 190: 0, 202: -8, 216: 8, 228: -4, 240: 0}, "smooth")
    yield Layout("moregames/moregames_btn.csb", node().add(in_bar), nod)
    yield _badge()
