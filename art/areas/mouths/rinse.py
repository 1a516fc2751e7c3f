"""What several games share in the mouth: the water, the suction's bubbles and spots of blood."""

from art.areas.mouths import plan
from art.areas.mouths.mouth import OPENING
from art.areas.mouths.pieces import hide_each, in_layout, layer, put, shared
from art.kit import palette as c
from art.kit.shapes import splat_outline, bubble
from art.kit.svg import circle, clip, curve, group, path, shaded
from art.pipeline import Particle, emitter

_WATER_MIDDLE = (0, 56)
_SURFACE = "M-240-48q30-20 60 0" + "t60 0" * 7
_BUBBLES = ((-150, 6, 11), (-122, 34, 6), (-60, -8, 8), (-20, 44, 13), (70, 4, 7), (112, 40, 12), (160, 0, 7),
            (-86, 146, 8), (40, 156, 6))


def _water():
    body = (path(f"{_SURFACE}V200H-240Z", c.AQUA, None, opacity=0.6)
            + group(path(f"{_SURFACE}V200H-240Z", c.SKY, None, opacity=0.3), at=(0, 30))
            + curve(_SURFACE, c.WHITE, 6, opacity=0.85)
            + group(group(bubble(r, c.WHITE), at=(x, y)) for x, y, r in _BUBBLES))
    return shared("shui", (454, 252), group(clip(OPENING, body), at=(0, -_WATER_MIDDLE[1])))


def blood_spot(r=17):
    """A small soft blob round the origin."""
    shine = curve(f"M{-r * 0.5} {-r * 0.1}Q{-r * 0.45} {-r * 0.45} {-r * 0.1} {-r * 0.5}", c.WHITE, r / 5,
                  opacity=0.7)
    edge = c.shade(c.RED, 0.35)
    return (shaded(splat_outline(r, 5), c.RED, shine, offset=(-r / 6, -r / 6), stroke=edge, width=3)
            + circle(r * 1.15, r * 0.7, r * 0.2, c.RED, edge, 2))


WATER = _water()
BLOOD = shared("xue", (56, 56), blood_spot(19))
WHIRL = Particle("m_zhenliao/xishuiqi_par.plist", shared("qipao", (32, 32), bubble(14, c.WHITE)), rate=22,
                 life=(0.4, 0.5), speed=(0, 0), radius=(60, 70), radial=(-620, -560), size=(14, 24),
                 growth=(0.6, 1, 0.3), opacity=(0, 255, 160))


def water():
    """Present but empty, until a game fills it."""
    return put(WATER, _WATER_MIDDLE, "shui", opacity=1)


def suction_bubbles(mouth):
    """Bubbles that run into the tip of the suction tube."""
    x, y = plan.SUCTION_TIP
    return emitter(WHIRL, "xishuiqi_par", at=in_layout((x, y - mouth.suction_lift)), visible=False)


def blood():
    """Spots on the gums, for when the brushing is overdone."""
    return hide_each(layer("xue", (put(BLOOD, place, tag=tag) for tag, place in enumerate(plan.BLOOD, 1))))
