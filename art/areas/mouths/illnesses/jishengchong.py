"""Parasites: cheeky worms that look out of holes in the back teeth."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cut_out, layer
from art.kit import palette as c
from art.kit.svg import circle, curve, ellipse, group, line, mirrored, oval_outline, shaded


def worm(colour=c.ORANGE):
    """A worm that rears up from the origin to y -126, and reaches from x -20 to 60."""
    def ring(x, y, r):
        return shaded(oval_outline(x, y, r, r * 0.9), colour, offset=(-4, -4))

    eye = ellipse(-11, -5, 9, 11, c.WHITE, width=3) + circle(-9, -3, 4.5, c.INK, None)
    feeler = line(-10, -24, -17, -38, width=4) + circle(-18, -40, 5.5, c.ROSE, width=3)
    head = (mirrored(feeler) + ring(0, 0, 31)
            + mirrored(eye, ellipse(-21, 10, 5, 3.5, c.ROSE, None, opacity=0.7))
            + curve("M-9 12Q0 21 10 11", width=3.5))
    return ring(0, -8, 15) + ring(-2, -27, 17) + ring(6, -46, 19) + group(head, at=(24, -76), rotate=14)


def build(mouth):
    def lodger(tooth):
        hole = tooth.point(0, 0.74)
        inwards = 1 if hole[0] < 0 else -1
        turn = 108 if tooth.jaw > 0 else 4
        body = group(group(worm(), rotate=turn), at=hole, scale=(0.5 * inwards, 0.5))
        middle = (hole[0] + inwards * (22 if tooth.jaw > 0 else 10), hole[1] + tooth.jaw * 26)
        return cut_out(mouth, "jishengchong", middle, (80, 78), ellipse(*hole, 11, 8, c.DECAY, width=3), body,
                       tag=tooth.tag)

    return layer("jishengchong", map(lodger, mouth.pick(plan.WORMS)))
