"""Crooked teeth: paste and toothbrush, then brackets and wire."""

from art.areas.treatment.meters import ABOVE_MOUTH, BESIDE_MOUTH, gauge, mouth_bar
from art.areas.treatment.scene import scene
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, Spare, tray, variants

_BRUSH_PRICE = 500
_HELD_ROTATION = 45


def resources():
    yield scene("m_csb/zhiliao_zouxing.csb", mouth_bar(), gauge(ABOVE_MOUTH, pivot=BESIDE_MOUTH))
    lying = (Spare(f"yashua{tag}_tuo", brush, tag, _HELD_ROTATION)
             for tag, brush in enumerate(tools.TOOTHBRUSHES_HELD, 1))
    yield tray("m_csb/zhiliao_zouxing_tool.csb",
               [Slot("paoguanggao", tools.PASTE_STICK), Slot("paoguanggao_ping", tools.PASTE_JAR)],
               [*variants("yashua", tools.TOOTHBRUSHES, _BRUSH_PRICE), *lying],
               [Slot("mianbang", tools.SWAB)],
               [Slot("waixing", bracket, shape) for shape, bracket in enumerate(tools.BRACKETS, 1)],
               [Slot("tiesi", tools.WIRE)])
