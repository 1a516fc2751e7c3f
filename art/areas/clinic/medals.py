"""The seventeen medals. Those for an illness show its emblem, cheered up."""

from art.areas.clinic.emblems import ILLNESSES
from art.areas.clinic.faces import happy_head
from art.areas.patients.cast import CAT, CHILD, DOG, MODEL, RABBIT
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import rays, sparkles, star, tooth
from art.kit.svg import (circle, curve, greyed, group, mirrored, outline_of, oval_outline, path, polar,
                         rect, rounded_outline, shaded, smooth_outline_of, text, tube)

MEDAL_COUNT = 17
SIZE = (152, 184)
DISC_Y = 16
GHOST_OPACITY = 0.34
GOLD_SHADE = c.mix(c.GOLD, c.AMBER, 0.6)

ROSETTE = smooth_outline_of([polar(66 if step % 2 else 77, step * 11.25) for step in range(32)])
OCTAGON = outline_of([polar(74, 22.5 + step * 45) for step in range(8)])
SUN = outline_of([polar(61 if step % 2 else 72, step * 15) for step in range(24)])
ROUND = oval_outline(0, 0, 70, 70)
ILLNESS_RIMS = (ROSETTE, ROUND, OCTAGON)


def medal_path(achievement):
    """Where the game looks for an achievement's medal."""
    return f"m_anniu/chengjiu/m_xz_{achievement}.png"


def _ribbon(colour):
    stripe = path("M-38-90H-27L11-30H0Z", c.WHITE, None)
    return mirrored(shaded("M-52-87H-14L24-28H-14Z", colour, stripe, offset=(0, 0), width=4))


def _medal(rim, colour, sign):
    field = circle(0, 0, 56, c.tint(colour, 0.3), c.AMBER, 4) + rays(54, opacity=0.35)
    disc = shaded(rim, c.GOLD, shadow=GOLD_SHADE, offset=(-4, -6)) + field + sign
    return _ribbon(colour) + group(disc, at=(0, DISC_Y))


def _first_cure():
    return (group(tooth(mood="happy", width=5.5), at=(-4, -2), scale=0.84)
            + group(star(27, c.ROSE, width=4), text("1", 0, 2, 26, stroke=None), at=(34, 32)))


def _friends(*places):
    return group(happy_head(patient, width, at=(x, y)) for patient, x, y, width in places)


def _doctors_bag():
    cross = path("M-6-16H6V-6H16V6H6V16H-6V6H-16V-6H-6Z", c.MINT, width=3)
    return (tube("M-16-24V-32Q-16-39-9-39H9Q16-39 16-32V-24", c.STEEL, 5, width=3.5)
            + shaded(rounded_outline(-44, -25, 88, 60, 14), c.WHITE, shadow=c.ENAMEL_SHADE, offset=(0, -7),
                     width=4)
            + group(cross, at=(0, 1)) + text("10", 24, 36, 38, c.ROSE))


def _cup():
    """The last prize is a cup, not a medal."""
    bowl = "M-48-52H48C50 0 34 26 10 32V52H-10V32C-34 26-50 0-48-52Z"
    crown = path("M-30-54L-36-82L-16-70L0-88L16-70L36-82L30-54Z", c.ROSE, width=4)
    return (mirrored(tube("M-44-38C-76-44-74 4-34 8", c.GOLD, 8, width=4)) + crown
            + shaded(bowl, c.GOLD, curve("M-36-36Q-36-12-28 2", c.WHITE, 5, opacity=0.7), shadow=GOLD_SHADE)
            + rect(-54, -58, 108, 14, c.LEMON, 7, width=4)
            + group(tooth(mood="happy", width=7), at=(0, -12), scale=0.5)
            + rect(-28, 48, 56, 14, c.GOLD, 6, width=4)
            + shaded(rounded_outline(-44, 60, 88, 27, 9), c.VIOLET, offset=(0, -6), width=4)
            + group(star(9, c.LEMON, None), at=(0, 73))
            + sparkles(((-60, 40, 12), (60, -72, 13)), c.WHITE, c.GOLD))


def _drawings():
    """In order of achievement id."""
    yield _medal(SUN, c.MINT, _first_cure())
    for illness, (emblem, colour) in ILLNESSES.items():
        yield _medal(ILLNESS_RIMS[illness % len(ILLNESS_RIMS)], colour, group(emblem("happy"), scale=0.78))
    yield _medal(SUN, c.ROSE, _friends((MODEL, -24, -10, 58), (CAT, 23, 16, 58)))
    yield _medal(SUN, c.VIOLET, _friends((RABBIT, -22, -10, 46), (DOG, 26, -20, 46), (CAT, -26, 28, 46),
                                         (CHILD, 24, 26, 46)))
    yield _medal(SUN, c.SKY, _doctors_bag())
    yield _cup()


def medal_ghosts():
    """Each medal, colourless and faint: what is still to be won."""
    return [group(greyed(drawing), opacity=GHOST_OPACITY) for drawing in _drawings()]


def resources():
    for achievement, drawing in enumerate(_drawings(), 1):
        yield centred(medal_path(achievement), *SIZE, drawing)
