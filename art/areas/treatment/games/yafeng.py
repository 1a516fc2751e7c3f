"""Food between the teeth: the magnifier, then floss and swab in a close-up of the gap."""

from art.areas.mouths.illnesses.yafeng import SCRAPS
from art.areas.treatment import close_up as lens, pulling
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray
from art.kit.svg import group

_FLOSS_PRICE = 300
_FLOSS_START = (340, 613)
_FOOD = (340, 548)


def _scraps(tag, front, back):
    """A "caizha". It holds both foods: the close-ups come in one order, whichever spot is found."""
    drawing = group(back(), at=(32, -2), rotate=26) + group(front(), at=(-22, 4), rotate=-22)
    return lens.thing("caizha", f"caizha_{tag}", (184, 144), drawing, _FOOD, tag=tag)


def resources():
    yield tray("m_csb/zhiliao_yafeng_tool.csb", [Slot("fangdajing", tools.MAGNIFIER)])
    yield pulling.tool_tray("m_csb/zhiliao_yafeng_da_tool.csb", "yaxian", tools.FLOSSES, _FLOSS_PRICE)

    scraps = (_scraps(1, *SCRAPS), _scraps(2, *reversed(SCRAPS)))
    flosses = (floss.anchored(f"yaxian{tag}", _FLOSS_START, tag=tag, opacity=1)
               for tag, floss in enumerate(tools.FLOSSES_PLACED, 1))
    yield lens.close_up("m_csb/zhiliao_yafeng_da.csb", "gap",
                        front=[pulling.blood(), *scraps, *flosses, *pulling.meters()])
