"""The head all patients share, in layers: the bare head, then eyes, brows, cheeks, mouth and nose."""

from dataclasses import dataclass
from typing import NamedTuple

from art.kit import palette as c
from art.kit.shapes import drop, sparkle
from art.kit.svg import clip, curve, ellipse, group, mirrored, number, oval_outline, path, shaded

from .bounds import split
from .strokes import flat, solid, spot, symmetric

CRANIUM = "M0-104C56-104 98-68 100-12"
SKULL = symmetric(CRANIUM + "C101 4 105 14 105 30C105 72 58 96 0 96")
TEMPLE = (100, -12)
PUFFED_CHEEK = ((102, 22), (124, 54), (124, 110))  # from the temple down past the wide-open mouth
GAPING_SKULL = symmetric(CRANIUM + "C" + " ".join(f"{x} {y}" for x, y in PUFFED_CHEEK) + "C124 184 70 222 0 222")

EYE_X = 43
EYE = oval_outline(-EYE_X, 0, 20, 22.5)
CLOSE_UP_EYES = 0.64
CHEEK = (-74, 33)
BROW = (-EYE_X, -35)

NOSE_BOTTOM = 28  # where a line down from the nose starts


@dataclass(frozen=True)
class Placing:
    """How far the features around the mouth sit from their places on a standing head, in head units."""

    nose_lift: float = 0
    cheek_shift: tuple = (0, 0)  # of the left cheek; the right one mirrors it
    mouth_drop: float = 0


STANDING = Placing()

HUMAN_NOSE = spot(0, 22, 8.5, 6, "#E8876B", 0.45) + spot(-2, 20, 3.5, 2, c.WHITE, 0.6)
SMILE = symmetric("M0 47C14 47 24 44 30 42Q36 41 35 48C33 68 18 79 0 79")


def human_ears(skin):
    """A pair of ears, to go behind the skull."""
    fold = curve("M-113 8Q-105 6-104 20", c.mix(skin, "#C4553F", 0.45), 3)
    return mirrored(ellipse(-106, 14, 15, 19, skin), fold)


def hairdo(outline, colour, *details):
    """Hair over the forehead, with the shadow that it throws."""
    return clip(SKULL, group(flat(outline, "#B5533C", 0.2), at=(0, 6))) + solid(outline, colour, *details)


def flaps(patient, in_front, turn=0):
    """The ears or bunches of one layer, at rest or turned outwards by some degrees about their roots."""
    flap = patient.flap
    if not flap or flap.in_front != in_front:
        return ""
    if not turn:
        return mirrored(flap.drawing)
    root = flap.root
    return mirrored(group(group(flap.drawing, at=(-root[0], -root[1])), at=root, rotate=-turn))


def gaping_skull_with_jaw(cheek_share, reach, handle, chin):
    """A skull that is the gaping one from the crown down to a share of the cheek, then ends in a jaw.

    The jaw is the rest of the right half as one cubic curve: its first handle carries on along the cheek, as
    far as a share (`reach`) of the cheek's own handle there; then the second handle, and the chin on x = 0.
    """
    cheek, rest = split([TEMPLE, *PUFFED_CHEEK], cheek_share)
    end, onwards = rest[0], rest[1]
    carried = end[0] + (onwards[0] - end[0]) * reach, end[1] + (onwards[1] - end[1]) * reach
    return symmetric(f"{CRANIUM}C{_points(cheek[1:])}C{_points([carried, handle, (0, chin)])}")


def _points(points):
    return " ".join(f"{number(x)} {number(y)}" for x, y in points)


def bare_head(patient, gaping=False, with_flaps=True, flap_turn=0, skull=None):
    """The head with its hair and markings but no features. A skull of its own takes the gaping muzzle."""
    outline = skull or (GAPING_SKULL if gaping else SKULL)
    muzzle = patient.muzzle[gaping or skull is not None]
    skull = shaded(outline, patient.skin, patient.markings, muzzle, shadow=patient.shadow, offset=(-4, -7))
    back, front = (flaps(patient, layer, flap_turn) if with_flaps else "" for layer in (False, True))
    return back + patient.behind + skull + patient.hair + front


def eyeball():
    """The white of the left eye."""
    return clip(EYE, flat(EYE, c.ENAMEL_SHADE), spot(-EYE_X, 5, 21, 22.5, c.WHITE))


def iris(patient):
    """An iris with its glints, around the origin."""
    ring = clip(oval_outline(0, 0, 15.5, 18.5), spot(0, 0, 16, 19, c.shade(patient.iris, 0.35)),
                spot(0, 4, 14, 15, patient.iris), spot(0, 16, 10, 7, c.tint(patient.iris, 0.4)))
    return (ring + spot(0, -0.5, 10, 12, c.PUPIL) + spot(-5.5, -7, 5.8, 6.2, c.WHITE)
            + spot(6, 6.5, 2.5, 2.5, c.WHITE))


def iris_place(side):
    """Where the iris of the left (-1) or right (1) eye rests."""
    return side * (EYE_X - 1.5), 0


def eye_rim(patient):
    """The outline and lashes of the left eye."""
    lid = flat("M-64 0C-66-33-21-33-22.4-3C-26-26-60-27-64 0Z", c.INK)
    lashes = flat("M-61-5Q-69-6-73-13Q-66-11-60-13Q-66-16-67-23Q-61-18-54-19Z", c.INK)
    return curve(EYE, width=1.7) + lid + (lashes if patient.lashes else "")


def open_eyes(patient):
    """Both eyes, looking at the player."""
    irises = group(group(iris(patient), at=iris_place(side)) for side in (-1, 1))
    return mirrored(eyeball()) + irises + mirrored(eye_rim(patient))


def eyelids(patient, scale=1):
    """A blink, to lay over open eyes of that scale."""
    cover = oval_outline(-EYE_X, -1, 23, 25.5) + ("M-56-3L-56-25L-75-25L-75-3Z" if patient.lashes else "")
    skin = group(flat(SKULL, patient.skin), patient.markings, patient.muzzle[0], scale=1 / scale)
    left, right = clip(cover, skin), group(clip(cover, group(skin, scale=(-1, 1))), scale=(-1, 1))
    lashes = curve("M-60 5L-68 8M-54 9L-59 15", width=2.6) if patient.lashes else ""
    return group(left, right, mirrored(curve("M-62 3Q-43 19-24 3", width=4.2), lashes), scale=scale)


def brow(patient, worried):
    """The left eyebrow."""
    return curve("M-59-31Q-42-32-30-41" if worried else "M-58-34Q-45-43-31-37", patient.brows,
                 patient.brow_width)


def cheek():
    """The blush of the left cheek."""
    x, y = CHEEK
    return spot(x, y, 16, 10, "#FF7F8E", 0.5) + spot(x - 6, y - 3, 3, 2, c.WHITE, 0.7)


def _lip_line(patient, d):
    return (curve(d, patient.lips, 9) if patient.lips else "") + curve(d, width=2.4 if patient.lips else 3.4)


def _philtrum(patient, down_to, top=NOSE_BOTTOM):
    return curve(f"M0 {number(top)}V{number(down_to)}", width=2.8) if patient.split_lip else ""


def _front_teeth(patient, y):
    pair = path("M-10 0H10V12Q10 16 6 16H-6Q-10 16-10 12Z", c.WHITE) + curve("M0 0V16", width=1.6)
    return group(pair, at=(0, y)) if patient.buck_teeth else ""


class _Mouth(NamedTuple):
    """A mouth drawn where it sits on a standing head, and the height of its top lip."""

    drawing: str
    top_lip: float


ACHING_TOP_LIP = 52
SMILING_TOP_LIP = 50  # where a split lip meets in the middle
LAUGHING_TOP_LIP = 47


def _aching_mouth(patient):
    lips = _lip_line(patient, "M-19 62Q-12 52 0 52Q12 52 19 62")
    return _Mouth(_front_teeth(patient, ACHING_TOP_LIP + 2) + lips, ACHING_TOP_LIP)


def _smiling_mouth(patient):
    dimples = mirrored(curve("M-38 49Q-36 44-31 43", width=2.4))
    if patient.split_lip:
        return _Mouth(_lip_line(patient, "M-34 47C-28 66-6 66 0 50C6 66 28 66 34 47") + dimples, SMILING_TOP_LIP)
    return _Mouth(_lip_line(patient, "M-34 47C-22 73 22 73 34 47") + dimples, SMILING_TOP_LIP)


def _laughing_mouth(patient):
    teeth = flat("M-40 38H40V50Q0 64-40 50Z", c.WHITE)
    fangs = mirrored(flat("M-25 52Q-20 70-14 54Z", c.WHITE)) if patient.fangs else ""
    inside = clip(SMILE, flat(SMILE, c.MOUTH), spot(0, 79, 20, 13, c.TONGUE), teeth, fangs)
    lips = curve(SMILE, patient.lips, 8) if patient.lips else ""
    glint = group(sparkle(10, c.LEMON, c.WHITE, 1.4), at=(36, 52))
    drawing = lips + inside + curve(SMILE) + _front_teeth(patient, LAUGHING_TOP_LIP) + glint
    return _Mouth(drawing, LAUGHING_TOP_LIP)


def _around_mouth(patient, mouth, placing):
    drawing, top_lip = mouth
    philtrum = _philtrum(patient, top_lip + placing.mouth_drop, NOSE_BOTTOM - placing.nose_lift)
    cheeks = mirrored(group(cheek(), at=placing.cheek_shift) if any(placing.cheek_shift) else cheek(),
                      patient.whiskers)
    return (cheeks + philtrum + (group(drawing, at=(0, placing.mouth_drop)) if placing.mouth_drop else drawing)
            + lifted_nose(patient, placing.nose_lift))


def lifted_nose(patient, lift):
    """The nose, raised by some head units."""
    return group(patient.nose, at=(0, -lift)) if lift else patient.nose


def _glad_eyes(patient):
    return open_eyes(patient) + mirrored(brow(patient, False))


def aching(patient, placing=STANDING):
    """The features of toothache."""
    return (_around_mouth(patient, _aching_mouth(patient), placing) + open_eyes(patient)
            + mirrored(brow(patient, True)))


def tear():
    """A tear under the right eye."""
    return group(drop(width=5), at=(62, 25), scale=0.3)


def smiling(patient):
    """The features of a smile with closed lips."""
    return _around_mouth(patient, _smiling_mouth(patient), STANDING) + _glad_eyes(patient)


def grinning(patient, placing=STANDING):
    """The features of a smile that shows off clean teeth."""
    return _around_mouth(patient, _laughing_mouth(patient), placing) + _glad_eyes(patient)


def close_up(patient):
    """The features around the bared teeth, drawn together so that the whole expression fits the screen."""
    cheeks = mirrored(group(cheek(), at=(7, 5), scale=0.62))
    return (cheeks + mirrored(patient.whiskers) + _philtrum(patient, 42) + patient.nose
            + group(_glad_eyes(patient), scale=CLOSE_UP_EYES))
