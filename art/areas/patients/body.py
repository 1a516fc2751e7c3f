"""The body all patients share, in pieces that can move."""

from art.kit import palette as c
from art.kit.shapes import tooth
from art.kit.svg import circle, curve, group, mirrored, oval_outline

from .strokes import flat, limb, solid, spot, symmetric

NECK_Y = 80
SOLE_Y = 246
SHOULDER = (44, 108)
HIP = (26, 186)
TAIL_ROOT = (-40, 180)
TORSO = symmetric("M0 78L28 80C50 84 56 112 59 150C62 176 62 200 24 201L0 201")


def torso(patient):
    """The trunk in its clothes, with the shadow of the chin."""
    outfit = patient.outfit
    return solid(TORSO, outfit.top, outfit.details, spot(0, 84, 52, 17, c.INK, 0.14)) + outfit.skirt


def leg(patient):
    """The leg on the right of the picture."""
    outfit = patient.outfit
    if outfit.bare:
        trim = curve("M33 246V237M44 245V237", c.shade(outfit.shoes, 0.45), 2.2)
    else:
        trim = flat("M0 240H60V250H0Z", c.PAPER) + spot(39, 229, 6, 2.6, c.WHITE, 0.5)
    shoe = solid("M8 240C6 224 16 220 28 220C46 220 56 230 55 240Q55 246 48 246H14Q8 246 8 240Z",
                 outfit.shoes, trim)
    return solid(limb([HIP, (26, 218)], 19, 16), outfit.legs) + shoe


def _hand_colour(patient):
    return patient.outfit.hands or patient.skin


def _arm(patient, elbow, wrist, shoulder=SHOULDER):
    outfit = patient.outfit
    cuff = "" if outfit.sleeves == patient.skin else circle(*wrist, 21, c.tint(outfit.sleeves, 0.7), None)
    return solid(limb([shoulder, elbow, wrist], 14, 12), outfit.sleeves, cuff)


def _fist(patient, x, y):
    colour = _hand_colour(patient)
    return solid(oval_outline(x, y, 15, 15), colour,
                 curve(f"M{x - 4} {y + 7}V{y + 15}M{x + 4} {y + 7}V{y + 15}", c.shade(colour, 0.4), 2))


def _open_hand(patient, at, turn):
    colour = _hand_colour(patient)
    outline = ("M-11 12C-18 8-25-1-21-5Q-17-8-13-2C-18-22-7-25-5-13C-6-28 7-28 6-13C10-24 20-19 15-4"
               "C16 16 0 19-11 12Z")
    if patient.outfit.bare:
        pad = patient.outfit.pads
        toes = [spot(x, y, 3, 3.4, pad) for x, y in ((-9, -6), (0, -10), (9, -6))]
        palm = group(spot(0, 3, 7, 6, pad), toes) if pad else curve("M0-19V-4", width=2.6)
        return group(solid(oval_outline(0, -1, 17, 18), colour, palm), at=at, rotate=turn)
    return group(solid(outline, colour), at=at, rotate=turn)


def carrying_arm(patient):
    """The arm on the right of the picture, with what the patient brought along."""
    prop = group(patient.outfit.prop, at=(82, 168))
    return _arm(patient, (74, 122), (81, 163)) + prop + _fist(patient, 82, 168)


def waving_arm(patient, elbow=(92, 124), wrist=(116, 92)):
    """The arm on the left of the picture, raised."""
    hand = _open_hand(patient, (wrist[0] + 5, wrist[1] - 12), 24)
    return group(_arm(patient, elbow, wrist), hand, scale=(-1, 1))


def nursing_arm(patient):
    """The arm on the left of the picture, with its hand on the aching cheek."""
    if patient.outfit.bare:
        hand = group(_fist(patient, 0, 0), at=(86, 64), rotate=160, scale=1.25)
    else:
        hand = group(_open_hand(patient, (0, 0), -16), at=(87, 64), scale=1.12)
    return group(_arm(patient, (100, 150), (90, 76)), hand, scale=(-1, 1))


def folded_arms(patient):
    """Both arms, with the hands resting on the tummy."""
    return mirrored(_arm(patient, (100, 176), (34, 174), (36, 97)),
                    group(_fist(patient, 0, 0), at=(26, 174), rotate=80))


def bib():
    """The paper bib."""
    outline = symmetric("M0 80L30 80C48 110 42 150 0 150")
    emblem = group(tooth(mood="smile", width=6), at=(0, 120), scale=0.3)
    hem = curve(outline, c.WHITE, 9)
    return solid(outline, c.tint(c.AQUA, 0.5), hem, spot(0, 82, 44, 15, c.INK, 0.1)) + emblem


def bust(patient, scale, behind="", before=""):
    """The body under a head seen from close by, where it needs to be larger than a standing one."""
    parts = group(mirrored(leg(patient)), behind, torso(patient), before, at=(0, -NECK_Y))
    return patient.drape + group(parts, at=(0, NECK_Y), scale=scale)
