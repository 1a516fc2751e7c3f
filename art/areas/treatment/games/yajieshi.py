"""Calculus: a dissolving liquid to gargle, then a rinse."""

from art.areas.treatment.meters import gauge, mouth_bar, progress_bar
from art.areas.treatment.scene import scene, sprayer, suction
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, rinse_page, tray, variants
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import bubble
from art.kit.svg import circle, group, mirrored
from art.pipeline import Particle, emitter, sprite

_LIQUID_PRICE = 500
_SPOUT = (404, 500)
_CLOSED_LIPS = (340, 608)
_SUDS = ((-66, 4, 20), (-92, -10, 12), (-44, 22, 15), (-82, 28, 8))


def _suds():
    """Foam in the corners of the mouth."""
    rims = group(circle(x, y, r, c.WHITE, c.SKY, 7) for x, y, r in _SUDS)
    return mirrored(rims, group(circle(x, y, r, c.WHITE, None) for x, y, r in _SUDS))


_FOAM = centred("m_zhenliao/shukou_paomo.png", 224, 96, _suds())
_BUBBLE = centred("m_zhenliao/shukou_pao.png", 52, 52, bubble(22, c.SKY))
_FIZZ = Particle("m_zhenliao/shukou_par.plist", _BUBBLE,
                 rate=14, area=(170, 20), life=(0.6, 1), speed=(70, 150), angle=(0, 180), gravity=(0, 40),
                 size=(20, 44), growth=(0.3, 1, 1.1), opacity=(255, 255, 255, 0), follow=True)


def _gargle_gauge():
    """The foam on the closed lips belongs to the gauge, so that it comes and goes with it."""
    meter = gauge(pivot=_CLOSED_LIPS)
    lips = tuple(share * side for share, side in zip(meter.anchor, meter.content["size"]))
    return meter.add(sprite(_FOAM, at=lips), emitter(_FIZZ, at=lips))


def _bottle(tag, tool):
    tipped = tool.variant(f"{tool.file}_dao", size=(264, 212), tip=(10, 62), turn=-108, zoom=1.25)
    return sprayer(f"rongjieye{tag}", tipped, _SPOUT, tag=tag)


def resources():
    bottles = (_bottle(tag, tool) for tag, tool in enumerate(tools.DISSOLVING_LIQUIDS, 1))
    yield scene("m_csb/zhiliao_yajieshi.csb", *bottles, suction(), _gargle_gauge(), mouth_bar(),
                progress_bar("jindutiao_xishui"))
    yield tray("m_csb/zhiliao_yajieshi_tool.csb",
               variants("rongjieye", tools.DISSOLVING_LIQUIDS, _LIQUID_PRICE), rinse_page(),
               [Slot("xiufuye", tools.REPAIR_LIQUID)])
