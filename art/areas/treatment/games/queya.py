"""Missing teeth: the magnifier, a root and its abutment in a close-up of the socket, then new teeth."""

from art.areas.treatment import close_up as lens, pulling
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray
from art.kit import palette as c
from art.kit.shapes import sparkles
from art.kit.svg import curve, ellipse, rounded_outline, shaded
from art.pipeline import sprite

_ROOT_PRICE = 400
_ROOT_START = (340, 572)
_ROOT_ZOOM = 1.3
_SOCKET = (340, 440)
_ABUTMENT = (340, 604)


def _socket():
    """The hole in the gum, cut open so that the root is seen going in."""
    hole = shaded("M-52-56C-40-10-30 64 0 66C30 64 40-10 52-56Z", c.mix(c.GUM, c.ROSE, 0.8), offset=(-10, 0),
                  stroke=c.shade(c.GUM, 0.3), width=4)
    rim = ellipse(0, -56, 66, 21, c.mix(c.GUM, c.ROSE, 0.5)) + ellipse(0, -55, 47, 11, c.MOUTH, None)
    return lens.thing("yawo", "yawo", (144, 164), hole + rim, _SOCKET)


def _abutment():
    """The cap that the new tooth will sit on."""
    cap = shaded("M-42 34L-32-30Q-30-46-14-46H14Q30-46 32-30L42 34Z", c.WHITE,
                 curve("M-20-26L-26 12", c.AQUA, 7), shadow=c.ENAMEL_SHADE, offset=(-12, 0))
    collar = shaded(rounded_outline(-52, 24, 104, 26, 13), c.MINT, offset=(0, -6))
    glint = sparkles([(44, -38, 15)], c.LEMON, c.AMBER)
    return lens.thing("jitai", "jitai", (128, 116), cap + collar + glint, _ABUTMENT, visible=False)


def resources():
    yield tray("m_csb/zhiliao_queya_tool.csb",
               [Slot("fangdajing", tools.MAGNIFIER), Slot("yachi", tools.NEW_TOOTH)])
    yield pulling.tool_tray("m_csb/zhiliao_queya_da_tool.csb", "yagen", tools.IMPLANTS, _ROOT_PRICE)

    roots = (sprite(root.resized(f"{root.file}_da", _ROOT_ZOOM).picture, f"yangen{tag}", tag=tag,
                    at=_ROOT_START, opacity=1) for tag, root in enumerate(tools.IMPLANTS, 1))
    yield lens.close_up("m_csb/zhiliao_queya_da.csb", "tooth", behind=[lens.ghost_tooth()],
                        front=[_socket(), *roots, _abutment(), pulling.blood(), *pulling.meters()])
