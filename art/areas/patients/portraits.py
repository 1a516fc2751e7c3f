"""The album's cards: each patient in colour, and greyed while still locked."""

from art.kit import palette as c
from art.kit.shapes import rays
from art.kit.svg import box, clip, greyed, group, rounded_outline

from . import body, head
from .cast import CAST
from .cutout import Stage

WIDTH, HEIGHT = 160, 200
BORDER = 9
STAGE = Stage((WIDTH / 2, HEIGHT / 2), weight=2.6)


def portrait(patient):
    """The card, around the origin."""
    width, height = WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER
    figure = (body.bust(patient, 1.1, before=body.folded_arms(patient)) + head.bare_head(patient)
              + head.grinning(patient))
    photo = clip(rounded_outline(-width / 2, -height / 2, width, height, 18),
                 box(width, height, patient.backdrop, stroke=None), rays(140, opacity=0.4),
                 group(figure, at=(0, patient.headroom - 4), scale=0.54))
    return (box(WIDTH - 4, HEIGHT - 4, c.WHITE, 25, width=4) + photo
            + box(width, height, None, 18, c.shade(patient.backdrop), 2))


def resources():
    window = (0, 0, WIDTH, HEIGHT)
    for patient in CAST:
        card = portrait(patient)
        for name, drawing in (("m_tubiao", card), ("m_tubiaohui", greyed(card))):
            yield STAGE.cut(f"m_anniu/bingrentujian/{name}_{patient.number}.png", drawing, window).picture
