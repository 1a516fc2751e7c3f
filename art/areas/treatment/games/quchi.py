"""Caries: the drill, then a filling or a new tooth."""

from art.areas.mouths.illnesses.quchi import decay
from art.areas.treatment import close_up as lens
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, replacement_page, tray, variants

_DRILL_PRICE = 400
_DECAY_RADIUS = 42  # the drilled hole covers all of it


def resources():
    yield tray("m_csb/zhiliao_quchi_tool.csb", [Slot("fangdajing", tools.MAGNIFIER)])
    yield tray("m_csb/zhiliao_quchi_da_tool.csb", variants("damoqi", tools.DRILLS, _DRILL_PRICE),
               [Slot("tianchong", tools.FILLER)], replacement_page())
    yield lens.drilling("m_csb/zhiliao_quchi_da.csb", lens.drilled_tooth("quchi", decay(_DECAY_RADIUS)))
