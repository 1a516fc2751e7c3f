"""Where the kit meets the pipeline: pictures of centred drawings, screen roots, labels and dialogs."""

from art.kit import icons, palette as c, widgets
from art.kit.svg import group, rect
from art.pipeline import Picture, node, number, sprite, text

WIDTH = 680
HEIGHT = 1210
SHORT_HEIGHT = 1024  # the design height of the logo and of the pages for parents
CENTRE_X = WIDTH / 2
CENTRE = (CENTRE_X, HEIGHT / 2)


def centred(path, w, h, *parts):
    """A picture with the fragments' origin in its middle."""
    return Picture(path, w, h, group(*parts, at=(w / 2, h / 2)))


def swatch(path, colour, opacity=1.0, size=16):
    """A square of one colour, made to be stretched."""
    return Picture(path, size, size, rect(0, 0, size, size, colour, stroke=None, opacity=opacity))


def middle(picture, dx=0, dy=0):
    """The place of a child that sits in the middle of a sprite of this picture, or that far from it."""
    return picture.width / 2 + dx, picture.height / 2 + dy


def screen(*children, height=HEIGHT):
    """The root of a whole-screen layout."""
    return node(size=(WIDTH, height), children=children)


def area(name, w, h, **common):
    """An unseen, touchable area placed by its middle."""
    return node(name, size=(w, h), anchor=(0.5, 0.5), **common)


def caption(name, size, w, words="", **common):
    """Words in ink that wrap at width w."""
    return text(words, name, font_size=size, box=(w, 0), colour=c.INK, **common)


def figure(name, size, value=0, colour=c.GOLD, **common):
    """An outlined count or price."""
    return number(value, name, font_size=size, colour=colour, outline=(c.INK, round(size / 16)), **common)


def button_picture(path, colour, icon, size=88):
    """A square button."""
    return centred(path, size + widgets.MARGIN, size + widgets.MARGIN, widgets.button(colour, icon, size))


def pill_picture(path, colour, icon, label, w=250, h=92):
    """A wide button with its word."""
    return centred(path, w + widgets.MARGIN, h + widgets.MARGIN,
                   widgets.pill_button(colour, icon, label, w, h))


def panel_picture(path, w, h, frame, *details):
    """A dialog's board, with details drawn around its middle."""
    return centred(path, w + widgets.MARGIN, h + widgets.MARGIN, widgets.panel(w, h, frame), *details)


CLOSE = button_picture("common/close.png", c.ROSE, icons.cross())


def dialog(board, *children, at=CENTRE, height=HEIGHT):
    """A popup's root: the board "bg", the button "close" on its top right corner, then the children."""
    corner = (at[0] + board.width / 2 - 44, at[1] + board.height / 2 - 34)
    return screen(sprite(board, "bg", at=at), *children, sprite(CLOSE, "close", at=corner), height=height)
