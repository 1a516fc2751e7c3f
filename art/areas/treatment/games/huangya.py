"""Yellow teeth: gel, then the whitening lamp."""

from art.areas.treatment.meters import gauge, mouth_bar
from art.areas.treatment.scene import lamp, scene
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray, variants

_LAMP_PRICE = 200
_LAMP_BULBS = (340, 654)


def resources():
    lamps = (lamp(f"deng{tag}", tool, tools.LAMP_BEAM, _LAMP_BULBS, tag=tag)
             for tag, tool in enumerate(tools.LAMPS_OFF, 1))
    yield scene("m_csb/zhiliao_huangya.csb", *lamps, mouth_bar(), gauge())

    dipped = tools.LOADED_BRUSH.placed("shuazi_tu", (57, 28), rotation=-45, z=-1)
    yield tray("m_csb/zhiliao_huangya_tool.csb",
               [Slot("shuazi", tools.BRUSH), Slot("shuazi_ping", tools.GEL_BOTTLE, children=(dipped,))],
               variants("ziwaideng", tools.LAMPS_OFF, _LAMP_PRICE),
               [Slot("xiufuye", tools.REPAIR_LIQUID)])
