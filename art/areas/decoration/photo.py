"""The photo panel. It is stretched to the window, so a frame of the design's shape fits any screen."""

from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, CLOSE, SHORT_HEIGHT, WIDTH, area, centred, pill_picture, screen
from art.kit.shapes import heart, sparkles, star, tooth
from art.kit.svg import box, circle, curve, group, rounded_outline, shaded
from art.pipeline import Layout, sprite

PHOTO = (WIDTH * 0.68, SHORT_HEIGHT * 0.68)
PHOTO_AT = (CENTRE_X, 580)
BORDER = 30
BUTTON_ROW = 108


def _frame():
    width, height = (side + 2 * BORDER for side in PHOTO)
    colours = (c.ROSE, c.SKY, c.GOLD, c.MINT, c.VIOLET)
    x, y = (width - BORDER) / 2, (height - BORDER) / 2
    places = [(side * x, y * step / 9) for side in (-1, 1) for step in range(-8, 9)]
    places += [(x * step / 6, side * y) for side in (-1, 1) for step in range(-5, 6)]
    dots = group(circle(*place, 6, colours[index % len(colours)], None) for index, place in enumerate(places))
    card = shaded(rounded_outline(-width / 2, -height / 2, width, height, 28), c.PAPER, dots, offset=(0, -5))
    return centred("printscreen/frame.png", width + 10, height + 10, card, box(*PHOTO, c.INK, 2, width=8))


def _stickers():
    x, y = (side / 2 + 6 for side in PHOTO)
    for name, place, drawing in (
            ("star", (-x, y), group(star(44), rotate=-14) + sparkles([(48, -34, 12)])),
            ("tooth", (-x, -y), group(tooth(mood="happy"), rotate=-12, scale=0.85)),
            ("heart", (x, -y), group(heart(), rotate=14))):
        yield sprite(centred(f"printscreen/{name}.png", 124, 124, drawing),
                     at=(PHOTO_AT[0] + place[0], PHOTO_AT[1] + place[1]))


def _keep_icon():
    return group(icons.camera(), at=(-38, 0)) + group(icons.arrow(turn=90), at=(42, 0), scale=0.9)


def _letter_icon():
    return box(66, 46, c.WHITE, 8, width=4) + curve("M-29-18L0 5L29-18", width=4)


def resources():
    corner = (PHOTO_AT[0] + PHOTO[0] / 2 + 16, PHOTO_AT[1] + PHOTO[1] / 2 + 14)
    keep = pill_picture("printscreen/photo.png", c.MINT, _keep_icon(), None, 250, 100)
    send = pill_picture("printscreen/email.png", c.SKY, _letter_icon(), None, 250, 100)
    yield Layout("printscreen/printscreen.csb", screen(
        sprite(_frame(), at=PHOTO_AT), area("core", *PHOTO, at=PHOTO_AT), area("png", *PHOTO, at=PHOTO_AT),
        *_stickers(), sprite(keep, "photo", at=(CENTRE_X - 140, BUTTON_ROW)),
        sprite(send, "email", at=(CENTRE_X + 140, BUTTON_ROW)), sprite(CLOSE, "close", at=corner),
        height=SHORT_HEIGHT))
