"""Tool trays. A tray is a list of pages, and a page a list of slots, which are spread evenly across it."""

from dataclasses import dataclass

from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tools.tool import Tool
from art.kit import palette as c
from art.kit.layouts import CENTRE_X, WIDTH, centred, screen
from art.kit.shapes import ground_shadow
from art.kit.svg import curve, rounded_outline, shaded
from art.kit.widgets import price_tag
from art.pipeline import Layout, Picture, node, sprite

_FLOOR = 20  # where upright tools stand
_LOWEST_CENTRE = 84
_PITCH = {1: 0, 2: 260, 3: 190}  # between slots, by their number
_PLAIN, _PREMIUM = 1, 2


def board(width, height):
    """A steel tray from (0, 0), whose lower edge runs out of the picture."""
    well = rounded_outline(22, 22, width - 44, height + 60, 30)
    rim = shaded(rounded_outline(4, 4, width - 8, height + 80, 46), c.STEEL,
                 curve("M16 52Q18 16 54 13H130", c.WHITE, 5, opacity=0.8), offset=(-6, 0))
    return rim + shaded(well, c.ICE, shadow="#D6E4F0", offset=(0, 10), width=4)


_BOARD = Picture("m_zhenliao/tankuang/tuopan.png", 664, 164, board(664, 164))
_SHADOW = centred("m_zhenliao/tankuang/yingzi.png", 124, 24, ground_shadow(60, 11))


@dataclass(frozen=True)
class Slot:
    """A tool in a tray. Without a tag it gets one that no other tool of the page has."""

    name: str
    tool: Tool
    tag: int = 0
    price: int = 0
    children: tuple = ()


@dataclass(frozen=True)
class Spare:
    """A tool that takes no room and is unseen until the player puts it down somewhere."""

    name: str
    tool: Tool
    tag: int = 0
    rotation: float = 0


def variants(name, pair, price):
    """A plain tool beside its premium twin."""
    return [Slot(name, pair[0], _PLAIN), Slot(name, pair[1], _PREMIUM, price)]


def rinse_page():
    """The water gun and the suction tube."""
    return [Slot("shuiqiang", tools.WATER_GUN), Slot("xishuiqi", tools.SUCTION),
            Spare("shuiqiang_tuo", tools.WATER_GUN)]


def replacement_page():
    """The forceps and the new tooth."""
    return [Slot("qianzi", tools.FORCEPS), Slot("yachi", tools.NEW_TOOTH)]


def medicine_page():
    """The medicine stick and its bottle, where the stick later stands."""
    dipped = tools.MEDICINE_HELD.placed("xiaoyanyao_tu", (95, 66), rotation=-90, opacity=0, z=-1)
    return [Slot("xiaoyanyao", tools.MEDICINE_STICK),
            Slot("xiaoyanyao_ping", tools.MEDICINE_BOTTLE, children=(dipped,))]


def _price_tag(price, tool):
    picture = centred(f"m_zhenliao/tankuang/jiage_{price}.png", 140, 54, price_tag(price))
    return sprite(picture, "gongju_jinbi", at=(tool.size[0] / 2 + 62, 14))


def _slot_nodes(slot, tag, x):
    tool = slot.tool.in_tray()
    width, height = (side * tool.scale for side in tool.size)
    y = _LOWEST_CENTRE if tool.lying else max(_LOWEST_CENTRE, _FLOOR + height / 2)
    foot = y - (30 if tool.lying else height / 2 - 6)
    shadow = sprite(_SHADOW, "yingzi", tag=tag, at=(x, foot), scale=(max(0.8, width / _SHADOW.width), 1))
    children = [*slot.children, *([_price_tag(slot.price, tool)] if slot.price else [])]
    return shadow, sprite(tool.picture, slot.name, tag=tag, at=(x, y), scale=tool.scale,
                          rotation=tool.rotation, children=children)


def _page(index, entries):
    page = node(f"tool{index + 1}", at=(WIDTH * index, 0))
    free_tags = (tag for tag in range(1, 99) if all(entry.tag != tag for entry in entries))
    slots = [entry for entry in entries if isinstance(entry, Slot)]
    for place, slot in enumerate(slots):
        x = CENTRE_X + (place - (len(slots) - 1) / 2) * _PITCH[len(slots)]
        page.add(*_slot_nodes(slot, slot.tag or next(free_tags), x))
    for spare in (entry for entry in entries if isinstance(entry, Spare)):
        page.add(sprite(spare.tool.picture, spare.name, tag=spare.tag or next(free_tags), scale=0.7,
                        opacity=0, at=(CENTRE_X, _LOWEST_CENTRE), rotation=spare.rotation))
    return page


def tray(path, *pages):
    """The layout of a tray with those pages, "tool1" first."""
    return Layout(path, screen(
        sprite(_BOARD, "tuopan", at=(CENTRE_X, 0), anchor=(0.5, 0)),
        node("tool", children=[_page(index, entries) for index, entries in enumerate(pages)])))
