"""A game's own layout over the mouth, and the tools that several games place in one."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import in_layout
from art.areas.treatment.tools import catalogue as tools
from art.kit.layouts import screen
from art.pipeline import Layout, emitter, sprite


def scene(path, *children):
    """A whole-screen layout of those nodes, the last in front."""
    return Layout(path, screen(*children))


def suction():
    """The node "xishuiqi", hooked over the lip. Its position, where bursts appear, is its tip."""
    return tools.SUCTION_PLACED.anchored("xishuiqi", in_layout(plan.SUCTION_TIP))


def sprayer(name, tool, nozzle_at, **common):
    """A placed tool that sprays to the left from its child "par"."""
    mist = emitter("particle/huazhuang/pentou.plist", "par", at=tool.tip)
    return tool.placed(name, nozzle_at, children=[mist], **common)


def lamp(name, tool, beam, tip_at, **common):
    """A placed lamp that shines down. The beam is its first child."""
    light = sprite(beam, "guang", at=tool.tip, anchor=(0.5, 1), z=-1)
    return tool.placed(name, tip_at, children=[light], **common)
