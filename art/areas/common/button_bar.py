"""The buttons that fold out of the gear, and the next button."""

from art.kit import icons, palette as c
from art.kit.layouts import button_picture
from art.kit.svg import circle, group, line, path, rect


def _waiting_room():
    """A sofa: back to the waiting room."""
    return (rect(-23, -21, 46, 32, c.WHITE, 11, width=4) + line(-18, 18, -18, 25) + line(18, 18, 18, 25)
            + path("M-30-3A7 7 0 0 1-16-3V5H16V-3A7 7 0 0 1 30-3V12Q30 19 23 19H-23Q-30 19-30 12Z", c.PINK,
                   width=4)
            + circle(-7, -8, 2.2, c.INK, None) + circle(7, -8, 2.2, c.INK, None))


def _page():
    """A sheet with a star: the host's own page."""
    return (rect(-21, -26, 42, 52, c.WHITE, 8, width=4) + circle(0, -9, 7, c.GOLD, width=3)
            + line(-10, 7, 10, 7, width=4) + line(-10, 16, 4, 16, width=4))


BUTTONS = {
    "set_on": (c.ORANGE, icons.gear()),
    "set_off": (c.GOLD, group(icons.gear(hub=c.GOLD), rotate=22.5)),
    "home": (c.ROSE, icons.home(door=c.GOLD)),
    "music_on": (c.SKY, icons.note()),
    "music_off": (c.GREY, icons.note() + icons.slash()),
    "save": (c.VIOLET, icons.camera()),
    "common": (c.BLUE, _page()),
    "map": (c.LIME, _waiting_room()),
    "next": (c.MINT, icons.arrow()),
}


def resources():
    for name, (colour, icon) in BUTTONS.items():
        yield button_picture(f"common/mainbtn_{name}.png", colour, icon)
