"""Plaque: the scaler, then a rinse."""

from art.areas.mouths.illnesses.yagou import flake
from art.areas.treatment.meters import gauge, mouth_bar
from art.areas.treatment.scene import scene, suction
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, rinse_page, tray, variants
from art.kit.layouts import centred
from art.kit.svg import group

_SCALER_PRICE = 300
_SCALER_TIP = (496, 428)  # on the back tooth that the flakes fly from
_SCALER_ROTATION = -17
_FLAKES = ((-6, -4, 20), (26, 20, 11), (-28, 26, 8), (22, -28, 8))


def resources():
    scalers = (tool.placed(f"jieyaji{tag}", _SCALER_TIP, _SCALER_ROTATION, tag=tag)
               for tag, tool in enumerate(tools.SCALERS_OFF, 1))
    yield scene("m_csb/zhiliao_yagou.csb", *scalers, suction(), gauge(), mouth_bar())
    yield tray("m_csb/zhiliao_yagou_tool.csb", variants("jieyaji", tools.SCALERS, _SCALER_PRICE),
               rinse_page(), [Slot("xiufuye", tools.REPAIR_LIQUID)])
    yield centred("m_zhenliao/11.png", 84, 80, (group(flake(r), at=(x, y)) for x, y, r in _FLAKES))
