"""Parasites: the drill, then the tweezers and a filling, or a new tooth."""

from art.areas.mouths.illnesses.jishengchong import worm
from art.areas.treatment import close_up as lens
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, replacement_page, tray, variants
from art.kit import palette as c
from art.kit.svg import clip, ellipse, group, oval_outline, path

_DRILL_PRICE = 100
_WORM_SIZE = (124, 172)
_WORM_PLACE = (354, 738)  # its tail is in the drilled hole


def _burrow():
    """A hole that the worm peeps out of, small enough for the drilled one to cover."""
    opening = oval_outline(0, 0, 52, 44)
    peeping = group(worm(), at=(-25, 94), scale=1.1)
    return (ellipse(0, 0, 66, 53, c.WOOD, None, opacity=0.6) + path(opening, c.shade(c.DECAY, 0.5), None)
            + clip(opening, peeping) + path(opening, None))


def resources():
    yield tray("m_csb/zhiliao_jishengchong_tool.csb", [Slot("fangdajing", tools.MAGNIFIER)])
    yield tray("m_csb/zhiliao_jishengchong_da_tool.csb", variants("damoqi", tools.DRILLS, _DRILL_PRICE),
               [Slot("niezi", tools.TWEEZERS)], [Slot("tianchong", tools.FILLER)], replacement_page())
    parasite = lens.thing("jishengchong", "jishengchong", _WORM_SIZE, group(worm(), at=(-26, 72), scale=1.25),
                          _WORM_PLACE)
    yield lens.drilling("m_csb/zhiliao_jishengchong_da.csb", lens.drilled_tooth("chongya", _burrow()),
                        lens.dish(), parasite)
