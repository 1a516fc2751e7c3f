"""What the close-ups share in which a tool is pulled down a gap, and the gum bleeds if it goes too far."""

from art.areas.mouths.rinse import blood_spot
from art.areas.treatment import close_up as lens
from art.areas.treatment.meters import gauge
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, tray, variants
from art.kit.svg import group

_BLOOD = (340, 452)


def tool_tray(path, name, pair, price):
    """The two variants of the pulled tool, then the swab."""
    return tray(path, variants(name, pair, price), [Slot("mianbang", tools.SWAB)])


def blood():
    """The node "xue", on the gum at the bottom of the gap."""
    return lens.thing("xue", "xue_yayin", (176, 150), group(blood_spot(34), scale=1.7), _BLOOD, visible=False)


def meters():
    """The gauge of the pull and the progress bar of the swab."""
    return gauge(lens.BAR, visible=False), lens.rubbing_bar()
