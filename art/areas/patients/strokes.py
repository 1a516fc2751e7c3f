"""Ways of drawing that the patients and their things share."""

import math
import re

from art.kit import palette as c
from art.kit.svg import OUTLINE, around, circle, curve, ellipse, group, number, outline_of, path, shaded

from .bounds import STEPS, bezier, numbers


def symmetric(half):
    """A closed outline from its one half: absolute M, L, Q and C commands from x = 0 back to x = 0."""
    commands = re.findall("[LQC]", half)
    values = numbers(half)
    points = [f"{number(-x)} {number(y)}" for x, y in zip(values[::2], values[1::2])]
    back = iter(reversed(points[:-1]))
    counts = {"L": 1, "Q": 2, "C": 3}
    return half + "".join(command + " ".join(next(back) for _ in range(counts[command]))
                          for command in reversed(commands)) + "Z"


def solid(d, fill, *details, shadow=None):
    """A shaded, outlined shape, with a shade that suits head units."""
    return shaded(d, fill, *details, shadow=shadow, offset=(-4, -4.5))


def flat(d, fill, opacity=None):
    """A shape without an outline."""
    return path(d, fill, None, opacity=opacity)


def spot(x, y, rx, ry, fill, opacity=None):
    """An oval without an outline."""
    return ellipse(x, y, rx, ry, fill, None, opacity=opacity)


def shine(d, width=4, opacity=0.55):
    """A highlight."""
    return curve(d, c.WHITE, width, opacity=opacity)


def puffs(fill, *circles):
    """Circles (x, y, radius) that merge into one outlined, shaded cloud."""
    return group((circle(x, y, r, c.INK, width=2 * OUTLINE) for x, y, r in circles),
                 (spot(x, y, r, r, c.shade(fill, 0.12)) for x, y, r in circles),
                 (spot(x - r / 12, y - r / 9, r * 0.85, r * 0.85, fill) for x, y, r in circles))


def limb(controls, root, tip):
    """The outline of a round-ended limb along a curve, whose radius runs from root to tip."""
    def edge(t, turn):
        (ax, ay), (bx, by), (x, y) = (bezier(controls, t + step) for step in (-0.01, 0.01, 0))
        angle, radius = math.atan2(by - ay, bx - ax) + math.pi * turn, root + (tip - root) * t
        return x + radius * math.cos(angle), y + radius * math.sin(angle)

    along = [step / 24 for step in range(25)]
    return outline_of([*(edge(t, -0.5) for t in along), *(edge(1, turn - 0.5) for turn in STEPS),
                       *(edge(t, 0.5) for t in reversed(along)), *(edge(0, turn + 0.5) for turn in STEPS)])


def flower(r, petals, heart=c.GOLD, count=5, stroke=c.INK):
    """A round-petalled flower of that radius."""
    petal = (0, -r * 0.6, r * 0.4)
    edge = around(count, circle(*petal, stroke, stroke, 2 * OUTLINE)) if stroke else ""
    return edge + around(count, circle(*petal, petals, None)) + circle(0, 0, r * 0.3, heart, None)


def bow(fill):
    """A ribbon bow, 48 x 28."""
    loop = solid("M0 0C-8-12-22-18-24-8Q-26 0-24 8C-22 18-8 12 0 0Z", fill,
                 curve("M-4 0L-13-2", c.shade(fill, 0.3), 2))
    return loop + group(loop, scale=(-1, 1)) + ellipse(0, 0, 5.5, 6.5, c.tint(fill, 0.25))


def gem(fill):
    """A cut stone, 24 x 22."""
    outline = "M-7-10H7L12-3L0 12L-12-3Z"
    return (flat(outline, fill) + flat("M-7-10H7L12-3H-12Z", c.tint(fill, 0.55))
            + flat("M5-3H12L0 12Z", c.shade(fill)) + flat("M-5-3L0-10L5-3Z", c.WHITE, 0.85) + curve(outline))


def collar(fill):
    """An animal's collar, to be cut to the torso."""
    return path("M-50 84Q0 110 50 84V98Q0 124-50 98Z", fill)
