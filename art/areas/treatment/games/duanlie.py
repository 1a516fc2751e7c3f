"""Broken teeth: grinder, pen, filler and the curing lamp."""

from art.areas.treatment.meters import progress_bar
from art.areas.treatment.scene import lamp, scene
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray

_LAMP_LENS = (340, 716)


def resources():
    yield scene("m_csb/zhiliao_duanlie.csb",
                lamp("deng", tools.CURING_LAMP_PLACED, tools.CURING_BEAM, _LAMP_LENS), progress_bar())
    yield tray("m_csb/zhiliao_duanlie_tool.csb", [Slot("damoqi", tools.GRINDER), Slot("bi", tools.PEN)],
               [Slot("tianchong", tools.FILLER), Slot("deng", tools.CURING_LAMP)])
