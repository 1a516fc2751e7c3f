"""Bad breath: a queasy green cloud, and the puddle that too much spray brings up."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import put, shared, strew
from art.kit import palette as c
from art.kit.shapes import splat_outline, bubble
from art.kit.svg import circle, curve, ellipse, group, mirrored, shaded

STINK = "#B5E07A"
_STINK_EDGE = "#5E9A48"


def stink_cloud():
    """A cloud that cannot stand its own smell, 160 x 100 round the origin."""
    puffs = ("M-44 32C-80 38-84-8-54-10C-60-38-24-48-10-32C4-52 42-44 42-20C78-26 84 24 52 28"
             "C46 46 18 46 8 36C-6 48-34 46-44 32Z")
    face = (mirrored(curve("M-27-11L-15-5L-27 1", width=3.5), ellipse(-35, 11, 7, 4.5, c.LEAF, None))
            + curve("M-14 18q4.7-7 9.3 0t9.3 0t9.3 0", width=3.5))
    wisps = curve("M-66-22q-9-6-3-12t-2-12M62-28q9-5 3-10t2-10", STINK, 4.5)
    return (wisps + shaded(puffs, STINK, curve("M-44-18Q-40-30-26-30", c.WHITE, 4, opacity=0.7),
                           offset=(-5, -6),
                           stroke=_STINK_EDGE, width=4) + face + circle(68, 40, 5, STINK, None))


_CLOUD = shared("kouchou", (160, 104), group(stink_cloud(), opacity=0.94))


def build(_mouth):
    return put(_CLOUD, plan.BREATH, "kouchou")


def _puddle(r):
    bits = (group(bubble(r / 5, c.LIME), at=(-r * 0.3, -r * 0.2))
            + circle(r * 0.35, r * 0.15, r / 8, c.ORANGE, None))
    splat = shaded(splat_outline(r, 7), "#D3E57C", bits, stroke=_STINK_EDGE, width=4)
    return shared(f"outuwu{r}", (2.4 * r, 1.6 * r), group(splat, scale=(1, 0.64)))


def sick():
    """The puddle. The game grows the group out of the throat, so it rests on the layout's origin."""
    puddles = strew("outuwu", [_puddle(r) for r in (84, 30, 24)],
                    ((0, 34, 0), (-116, 30, -14), (112, 22, 18)))
    puddles.visible = False
    return puddles
