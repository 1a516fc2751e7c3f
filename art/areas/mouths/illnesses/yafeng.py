"""Food between the teeth. The close-ups show the same scraps."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import layer, put, shared
from art.kit import palette as c
from art.kit.svg import circle, curve, group, shaded


def broccoli():
    """A floret about 100 across round the origin, its stalk down."""
    stalk = shaded("M-16 0H16Q6 24 9 48H-9Q-6 24-16 0Z", c.LIME, offset=(-4, 0), width=7)
    head = "M-28 12C-54 12-54-24-30-24C-30-50 6-54 14-34C40-46 56-14 40-2C42 16 18 20 10 10Q-10 24-28 12Z"
    buds = group(circle(x, y, 4, c.LIME, None) for x, y in ((-28, -8), (-12, -26), (-4, -6), (22, -18)))
    return stalk + shaded(head, "#4DB866", buds, width=7)


def carrot():
    """A little carrot about 100 long round the origin, its point down."""
    leaves = shaded("M-6-20C-34-34-22-52-7-38C-8-58 12-58 8-38C26-50 32-30 6-20Z", c.LIME, offset=(-3, -3),
                    width=7)
    root = shaded("M0-26C36-26 20 20 5 46Q0 53-5 46C-20 20-36-26 0-26Z", "#FF9440",
                  curve("M-22-4H-6M4 10H18M-12 24H-2", c.shade(c.ORANGE, 0.3), 4), offset=(-6, -2), width=7)
    return leaves + root


SCRAPS = (broccoli, carrot)


def build(mouth):
    def scrap(tag, gap, drawing):
        left, right = mouth.pick(gap)
        along = min(left.height, right.height) + 3
        ends = left.point(0.5, along / left.height), right.point(-0.5, along / right.height)
        place = [sum(pair) / 2 for pair in zip(*ends)]
        turn = left.tilt + (180 if left.jaw > 0 else 0)
        picture = shared(f"yafeng_{mouth.name}_{tag}", (60, 60), group(drawing(), rotate=turn, scale=0.5))
        return put(picture, place, tag=tag)

    return layer("yafeng", (scrap(tag, *each) for tag, each in enumerate(zip(plan.FOOD_GAPS, SCRAPS), 1)))
