"""Plaque: a sticky green film, the flakes that the scaler shakes off, and cracks from too much of it."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cracks, hide_each, layer, over_tooth, shared, strew
from art.kit import palette as c
from art.kit.shapes import splat_outline
from art.kit.svg import circle, group, shaded

FILM = "#C3D45A"
_FILM_EDGE = c.shade(FILM, 0.45)
_FLAKES = ((-150, 8, 0), (-96, 44, 70), (-52, 4, 150), (-4, 40, 20), (38, -6, 200), (96, 42, 100),
           (146, 2, 300))


def flake(r):
    """A loose bit of plaque round the origin."""
    return shaded(splat_outline(r, 5), FILM, circle(-r / 4, -r / 4, r / 5, c.tint(FILM), None),
                  offset=(-3, -3), stroke=_FILM_EDGE, width=3)


def _film(tooth):
    x, h = tooth.width / 2 - 1, tooth.height
    drips = (f"M{-x} 8C{-x} -15 {x} -15 {x} 8V{h * 0.36}"
             f"C{x} {h * 0.56} {x * 0.45} {h * 0.56} {x * 0.42} {h * 0.36}"
             f"C{x * 0.3} {h * 0.24} {x * 0.15} {h * 0.3} {x * 0.15} {h * 0.5}"
             f"C{x * 0.15} {h * 0.76} {-x * 0.5} {h * 0.76} {-x * 0.5} {h * 0.44}"
             f"C{-x * 0.55} {h * 0.3} {-x} {h * 0.56} {-x} {h * 0.3}Z")
    specks = group(circle(across, along, r, c.tint(FILM, 0.55), None)
                   for across, along, r in ((-10, 4, 4), (8, 9, 2.5), (-4, h * 0.42, 2.5)))
    return tooth.place(shaded(drips, FILM, specks, offset=(-4, -3), stroke=_FILM_EDGE, width=3))


def build(mouth):
    films = (over_tooth(mouth, "yagou", tooth, _film(tooth)) for tooth in mouth.pick(plan.PLAQUE))
    return layer("yagou", [layer("yagou", films), hide_each(cracks(mouth, "liewen", plan.PLAQUE))])


def residue():
    """The flakes, which float on the rinse water."""
    pictures = [shared(f"yagou_zha{r}", (2 * r + 8, 2 * r + 8), flake(r)) for r in (15, 10)]
    return strew("yagou_zha", pictures, _FLAKES, opacity=0)
