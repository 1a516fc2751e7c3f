"""Broken teeth: grinder, pen, filler and the curing lamp."""

from art.areas.treatment.meters import progress_bar
from art.areas.treatment.scene import lamp, scene
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray

_RUBBING_HINT = (340, 548)  # the arrow lies below this, between the rows of teeth
_LAMP_LENS = (452, 300)
_LAMP_TURN = 148  # it shines up from the chin, away from the eyes


def resources():
    yield scene("m_csb/zhiliao_duanlie.csb",
                lamp("deng", tools.CURING_LAMP_PLACED, tools.CURING_BEAM, _LAMP_LENS, rotation=_LAMP_TURN),
                progress_bar(pivot=_RUBBING_HINT))
    yield tray("m_csb/zhiliao_duanlie_tool.csb", [Slot("damoqi", tools.GRINDER), Slot("bi", tools.PEN)],
               [Slot("tianchong", tools.FILLER), Slot("deng", tools.CURING_LAMP)])
