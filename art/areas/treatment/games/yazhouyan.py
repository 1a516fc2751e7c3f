"""Periodontitis: needle and swab in the mouth, then a loose tooth in a swollen gum."""

from art.areas.mouths.illnesses.yazhouyan import SORE
from art.areas.treatment import close_up as lens
from art.areas.treatment.meters import gauge
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, medicine_page, tray
from art.kit import palette as c
from art.kit.shapes import face, sparkles, splat_outline
from art.kit.svg import circle, curve, glow, group, path, shaded
from art.pipeline import node

_SWELLING = (340, 462)
_SOCKET = (340, 456)
_PUFFY = "#F77FB4"
_BLOOD = "#F0384E"
_ROCKING_HINT = (340, 964)  # the arrow appears below it, across the handles


def _face(mood):
    return group(face(mood), at=(0, 6), scale=1.7)


def _loose_tooth():
    crust = path("M-140 30Q-110 10-84 46Q-56 36-40 66Q0 46 36 68Q60 34 86 46Q112 8 140 30V200H-140Z",
                 c.PLAQUE, c.shade(c.PLAQUE, 0.25), 4)
    stains = group(circle(x, y, r, c.PLAQUE, None) for x, y, r in ((84, -70, 15), (100, -34, 8), (-86, 2, 9)))
    return lens.big_tooth(crust, stains, _face("sad"), fill=c.tint(c.LEMON, 0.55))


def _new_tooth():
    return lens.big_tooth(_face("happy"), sparkles(((76, -108, 24), (98, -66, 12)), c.GOLD))


def _swelling():
    """A puffy collar that hugs the edge of the gum."""
    collar = ("M-136-82Q0 0 136-82C186-92 204-30 166-4C170 44 110 66 74 52C44 88-44 88-74 52"
              "C-110 66-170 44-166-4C-204-30-186-92-136-82Z")
    spots = group(circle(x, y, r, c.tint(SORE, 0.45), None)
                  for x, y, r in ((-108, 18, 11), (-76, 4, 6), (104, 14, 12), (146, -38, 8)))
    shine = curve("M-168-42Q-166-62-146-64", c.WHITE, 8, opacity=0.6)
    return (group(glow(0, 0, 220, SORE, 0.6, 0.6), scale=(1, 0.5))
            + shaded(collar, _PUFFY, spots, shine, offset=(-8, -12))
            + group(face("ouch"), at=(0, 18), scale=1.3))


def _blood():
    """Edged in white, to stand out on the swelling."""
    outline = splat_outline(52, 5)
    shine = curve("M-28-4Q-25-24-6-28", c.WHITE, 8, opacity=0.7)
    return path(outline, c.WHITE, c.WHITE, 15) + shaded(outline, _BLOOD, shine)


def _close_up():
    teeth = [lens.ghost_tooth(), lens.tooth("yachi", file="ya_xin_xiao", drawing=_new_tooth(), opacity=1),
             lens.tooth("yachi_huai", file="ya_songdong", drawing=_loose_tooth())]
    return lens.close_up("m_csb/zhiliao_yazhouyan_da.csb", "tooth", behind=teeth, front=[
        lens.thing("hongzhong", "hongzhong", (440, 220), _swelling(), _SWELLING),
        lens.thing("xue", "xue_yazhouyan", (170, 160), _blood(), _SOCKET, visible=False),
        lens.forceps(), node("huadong", at=_ROCKING_HINT), gauge(lens.UNDER_TOOTH, visible=False),
        lens.rubbing_bar()])


def resources():
    yield tray("m_csb/zhiliao_yazhouyan_tool.csb", [Slot("zhen", tools.NEEDLE), Slot("mianbang", tools.SWAB)],
               [Slot("fangdajing", tools.MAGNIFIER)])
    yield _close_up()
    yield tray("m_csb/zhiliao_yazhouyan_da_tool.csb", [Slot("qianzi", tools.FORCEPS)],
               [Slot("mianbang", tools.SWAB)], medicine_page(), [Slot("yachi", tools.NEW_TOOTH)])
