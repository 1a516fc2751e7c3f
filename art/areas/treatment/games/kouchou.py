"""Bad breath: smelly scraps on the tongue, then the mouth spray and perhaps a rinse."""

from art.areas.mouths.illnesses.kouchou import STINK, stink_cloud
from art.areas.treatment import close_up as lens
from art.areas.treatment.meters import gauge, mouth_bar
from art.areas.treatment.scene import scene, sprayer, suction
from art.areas.treatment.tools import catalogue as tools
from art.areas.treatment.tray import Slot, rinse_page, tray, variants
from art.kit import palette as c
from art.kit.svg import circle, curve, glow, group, line, shaded, tube
from art.pipeline import node

_SPRAY_PRICE = 600
_SPRAY_ZOOM = 1.3
_NOZZLE = (432, 496)  # beside the cloud, and aimed at it
_WAVING_HINT = (90, 474)  # the arrow stands 70 to the right of this, across the cloud from the can
_SCRAP_SIZE = (124, 116)
_SMELL = (340, 776)


def _fish_bone():
    ribs = "".join(f"M{x + 6} {-reach}Q{x - 5} 0 {x + 6} {reach}" for x, reach in ((-2, 24), (16, 18)))
    tail = shaded("M28 0L52-20Q46 0 52 20Z", c.SKY, width=4)
    head = shaded("M-16-26Q-8 0-16 26Q-46 22-54 0Q-46-22-16-26Z", c.SKY, offset=(-3, -6), width=4)
    eye = line(-37, -9, -27, 1, width=3.5) + line(-27, -9, -37, 1, width=3.5)
    return group(tube(f"M-16 0H32{ribs}", c.PAPER, 7, width=4), tail, head, eye, rotate=-18)


def _garlic():
    cloves = curve("M-4-26Q-30 14-14 42M4-26Q30 14 14 42", c.mix(c.VIOLET, c.PAPER, 0.4), 4)
    bulb = "M-9-48L0-43L9-49C8-18 48-18 46 14C44 40 18 46 0 44C-18 46-44 40-46 14C-48-18-8-18-9-48Z"
    return group(shaded(bulb, c.PAPER, cloves, shadow="#E9D9F0", width=4), rotate=12)


def _cheese():
    holes = group(circle(x, y, r, c.AMBER, None) for x, y, r in ((-26, 16, 9), (6, 22, 6), (30, 6, 8)))
    mould = group(circle(x, y, r, c.LIME, None) for x, y, r in ((-44, 36, 13), (46, 32, 11)))
    side = shaded("M-48-2L48-12V30L-48 40Z", c.GOLD, holes, mould, width=4)
    return side + shaded("M-48-2L14-40Q42-34 48-12Z", c.LEMON, offset=(-3, -2), width=4)


_SCRAPS = ((_fish_bone, (212, 560)), (_garlic, (466, 574)), (_cheese, (384, 432)))


def _smell():
    wisps = group(curve(f"M{x} {y}q-16-14 0-28t0-28", STINK, 9, opacity=0.85)
                  for x, y in ((-150, 84), (150, 80), (-176, 28), (178, 24)))
    return glow(0, 0, 100, STINK, 0.35) + wisps + group(stink_cloud(), scale=1.5)


def _close_up():
    scraps = [lens.thing("", f"zanwu{tag}", _SCRAP_SIZE, draw(), at, tag=tag)
              for tag, (draw, at) in enumerate(_SCRAPS, 1)]
    return lens.close_up("m_csb/zhiliao_kouchou_da.csb", "tongue", front=[
        lens.thing("s_cc_1_39", "kouchou", (400, 204), _smell(), _SMELL), node("zanwu", children=scraps),
        lens.dish()])


def resources():
    sprays = (sprayer(f"penwu{tag}", tool.resized(f"{tool.file}_da", _SPRAY_ZOOM), _NOZZLE, tag=tag)
              for tag, tool in enumerate(tools.SPRAYS, 1))
    yield scene("m_csb/zhiliao_kouchou.csb", *sprays, suction(), gauge(pivot=_WAVING_HINT),
                mouth_bar())
    yield tray("m_csb/zhiliao_kouchou_tool.csb", [Slot("fangdajing", tools.MAGNIFIER)],
               variants("penwu", tools.SPRAYS, _SPRAY_PRICE), rinse_page())
    yield _close_up()
    yield tray("m_csb/zhiliao_kouchou_da_tool.csb", [Slot("niezi", tools.TWEEZERS)])
