"""The frames that hold an app's icon. The game puts the icon between the backing and the rim."""

from art.kit import palette as c
from art.kit.layouts import area, centred
from art.kit.svg import box, curve, group
from art.pipeline import sprite, text

RIM = 12  # reaches far enough around the icon to hide its square corners
RADIUS = 26
COLOURS = (c.GOLD, c.ROSE, c.MINT, c.SKY)


def socket(side, colour=c.SAND):
    """The hollow in which an icon of that side comes to stand."""
    return box(side, side, colour, RADIUS, None, opacity=0.55)


def frame(name, side, index, **common):
    """A node as large as its icon. Frames take their colours in turn."""
    colour, half = COLOURS[index % len(COLOURS)], side / 2
    ring = (box(side + 6, side + 6, None, RADIUS, c.INK, RIM + 9)
            + box(side + 6, side + 6, None, RADIUS, colour, RIM)
            + group(curve("M0 26Q0 0 26 0H40", c.WHITE, 4, opacity=0.7), at=(-half - 3, -half - 3)))
    room = side + 2 * RIM + 8
    rim = centred(f"apps/rim_{side}_{index % len(COLOURS)}.png", room, room, ring)
    backing = centred(f"apps/backing_{side}.png", side, side, box(side, side, c.ICE, stroke=None))
    return area(name, side, side, **common).add(
        sprite(backing, at=(half, half), z=-2), sprite(rim, at=(half, half)))


def name_label(size, w, at, h=0):
    """The app's name, hanging down from `at`. The game cuts a name that would take more lines than h has room
    for; with h 0 the box grows with the name."""
    return text("", "name", font_size=size, box=(w, h), valign="top", colour=c.INK, anchor=(0.5, 1), at=at)


def cell(side, index, at, font_size, label_width, label_drop, label_height=0):
    """A touchable cell around the frame "kuang", with the name label_drop under the icon."""
    room = side + 2 * RIM
    return area("app", room, room, tag=index + 1, at=at).add(
        frame("kuang", side, index, at=(room / 2, room / 2)),
        name_label(font_size, label_width, (room / 2, RIM - label_drop), label_height))
