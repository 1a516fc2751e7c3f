"""Buttons, panels and price tags, drawn around the origin.

Outline and drop shadow reach beyond the stated size: give the picture MARGIN more in width and height.
"""

from art.kit import icons, palette as c
from art.kit.shapes import coin
from art.kit.svg import box, curve, group, rounded_outline, shaded, text

MARGIN = 18


def _slab(w, h, colour, radius):
    """The glossy body that all buttons share."""
    r = min(radius, h / 2)
    inset = min(h * 0.13, 15)
    x, y, bend = -w / 2 + inset, -h / 2 + inset, max(r - inset, 12)
    gloss = curve(f"M{x + bend * 0.1:g} {y + bend * 0.62:g}Q{x + bend * 0.3:g} {y + bend * 0.12:g} "
                  f"{x + bend * 0.85:g} {y:g}", c.WHITE, min(8, h * 0.08), opacity=0.6)
    return (group(box(w, h, c.INK, r, None, opacity=0.2), at=(0, 8))
            + shaded(rounded_outline(-w / 2, -h / 2, w, h, r), colour, gloss, offset=(0, -h * 0.08)))


def button(colour, icon="", size=88):
    """A rounded square button."""
    return _slab(size, size, colour, size * 0.3) + group(icon, at=(0, -size * 0.02), scale=size / 92)


def round_button(colour, icon="", size=120, label=None):
    """A round button. Its word, if any, lies across the lower edge and needs 14 more below."""
    word = text(label, 0, size * 0.46, min(30, size * 0.24)) if label else ""
    return _slab(size, size, colour, size / 2) + group(icon, at=(0, -size * 0.02), scale=size / 100) + word


def pill_button(colour, icon="", label=None, w=250, h=92):
    """A wide button: the icon, then its word, made smaller if it would not fit."""
    body = _slab(w, h, colour, h / 2)
    if not label:
        return body + group(icon, at=(0, -2), scale=h / 92)
    icon_room = h * 0.72 if icon else 0
    size = min(h * 0.46, (w - icon_room - h * 0.55) / text_width(label, 1))
    left = -(icon_room + text_width(label, size)) / 2
    return (body + group(icon, at=(left + icon_room * 0.4, -2), scale=h / 104)
            + text(label, left + icon_room + text_width(label, size) / 2, -3, size))


def text_width(words, size):
    """Roughly how wide bold text comes out."""
    return size * sum(1.02 if ord(letter) > 0x2E7F else 0.6 for letter in str(words))


def panel(w, h, frame=c.ORANGE, fill=c.PAPER, radius=44, border=16):
    """A dialog's board: a coloured frame around a sheet of paper."""
    sheet = box(w - 2 * border, h - 2 * border, fill, radius - border * 0.7, c.shade(frame, 0.25), 3)
    return (group(box(w, h, c.INK, radius, None, opacity=0.2), at=(0, 8))
            + shaded(rounded_outline(-w / 2, -h / 2, w, h, radius), frame, offset=(0, -6)) + sheet)


def ribbon(w, label=None, colour=c.ROSE, h=76):
    """A title banner; its folded ends reach 44 beyond w on each side and 16 below h."""
    x, top = w / 2, -h / 2 + 16
    end = shaded(f"M{x - 30} {top}H{x + 42}L{x + 22} {top + h / 2 - 2}L{x + 42} {top + h - 4}H{x - 30}Z",
                 c.shade(colour, 0.15), offset=(0, -5))
    size = min(h * 0.56, (w - 40) / text_width(label or " ", 1))
    return (end + group(end, scale=(-1, 1)) + _slab(w, h, colour, 20)
            + (text(label, 0, -3, size) if label else ""))


def price_tag(price=None, w=124, h=44):
    """A coin and its number on a paper pill. Without a price the room is left for a label."""
    figure = text(price, h * 0.42, 0, h * 0.62, c.GOLD) if price is not None else ""
    return box(w, h, c.PAPER, h / 2, width=4) + group(coin(h * 0.54), at=(-w / 2 + h * 0.46, 0)) + figure


def video_badge(size=56):
    """The mark on whatever a video unlocks."""
    return _slab(size * 1.2, size, c.VIOLET, size * 0.34) + group(icons.video(), at=(0, -1), scale=size / 78)
