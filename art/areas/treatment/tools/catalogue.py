"""The tools, posed. A pair is (plain, premium); a name ending in _HELD is the picture a drag shows."""

import math

from art.areas.mouths.illnesses.zouxing import SHAPES, bracket
from art.areas.treatment.tools import bottles, hand_tools as hand, machines
from art.areas.treatment.tools.tool import FOLDER, Tool, held
from art.kit import palette as c
from art.kit.svg import group
from art.pipeline import Picture

_K = math.atan(math.pi / 4)  # the games' factor for the offset of a tool held at a slant
_SECOND_FOLDER = "m_zhenliao/gongju_gai"


def _pair(files, draw, size, tip, **pose):
    return tuple(Tool(file, draw(premium), size, tip, **pose) for file, premium in zip(files, (False, True)))


def _pointing_up(width, height):
    """Upright in the tray and turned 45 degrees to the left in the hand."""
    reach = 0.5 * _K * height
    return held((width, height), (-reach, reach), -45)


def _lying(width, height, share):
    """Flat in the tray and turned 45 degrees to the right in the hand."""
    reach = share * _K * width
    return {**held((width, height), (-reach, reach), 45), "turn": -90, "lying": True}


def _beam(file, top_width, width, length, colour):
    body = group(machines.beam(top_width, width, length, colour), at=(width / 2, 0))
    return Picture(f"{FOLDER}/{file}.png", width, length, body)


# Used by several games
MAGNIFIER = Tool("fangdajing", hand.magnifier(), **held((110, 216), (0, 54)), shrink=0.88)
SWAB = Tool("mianbang", hand.swab(172), **_lying(240, 60, 0.38))
NEEDLE = Tool("zhen", hand.needle(), **_pointing_up(72, 194))
REPAIR_LIQUID = Tool("xiufuye", bottles.repair_liquid(), **_pointing_up(80, 194))
NEW_TOOTH = Tool("yachi", hand.new_tooth(), (144, 156), (72, 78))
FILLER = Tool("tianchong", machines.filler(), (76, 196), (38, 191))
FILLER_HELD = FILLER.variant("s_tcq_1", **held((232, 232), (-116, -116)), turn=-135, zoom=1.4)
FORCEPS = Tool("qianzi", hand.forceps(), (104, 198), (52, 193))
FORCEPS_HALF = Tool("qianzi_ban", hand.forceps_half(38), (196, 306), (70, 10), turn=180, zoom=1.55)
TWEEZERS = Tool("s_nz_2", hand.tweezers(), (212, 269), (11, 19), turn=-144, zoom=0.96, shrink=0.68)
TWEEZERS_CLOSED = TWEEZERS.variant("s_nz_1", drawing=hand.tweezers(closed=True))
DISH = Tool("panzi", hand.dish(), (260, 120), (130, 61))
DRILLS = _pair(("damoqi1", "damoqi2"), machines.drill, (108, 196), (5, 174))
DRILLS_PLACED = (DRILLS[0].variant("damoqi1_da", **held((310, 140), (-124, -70)), turn=-92, zoom=1.45),
                 DRILLS[1].variant("damoqi2_da", **held((270, 240), (-135, 14.4)), turn=-52, zoom=1.4))
MEDICINE_STICK = Tool("xiaoyanyao", hand.medicine_stick(166), **held((164, 164), (-82, 0), 45), turn=-135)
MEDICINE_HELD = Tool("s_xyg_1", hand.medicine_stick(220, loaded=True), **_lying(330, 64, 0.41), zoom=1.28)
MEDICINE_BOTTLE = Tool("xiaoyanyao_ping", bottles.medicine_bottle(), (190, 222), (95, 217), zoom=1.7,
                       scale=0.59)

# The rinse
WATER_GUN = Tool("s_sq_1", machines.water_gun(), (208, 239), (0, 153), shrink=0.7)
SUCTION = Tool("s_xsq_3", machines.suction_tube(), **held((216, 392), (0, 129.4)), shrink=0.5)
SUCTION_PLACED = Tool("xishuiqi", machines.suction_tube(hose=430), (100, 548), (20, 498), zoom=0.72)

# Yellow teeth
_BRUSH_TIP = (-0.34 * 176, -0.35 * 176)
BRUSH = Tool("shuazi", hand.gel_brush(), **held((176, 176), _BRUSH_TIP, -45), turn=-90, lying=True)
LOADED_BRUSH = Tool("shuazi_tu", hand.gel_brush(loaded=True), **held((176, 176), _BRUSH_TIP), turn=-135)
GEL_BOTTLE = Tool("shuazi_ping", bottles.gel_bottle(), (114, 128), (57, 123))
LAMPS_OFF = _pair(("s_zwd_2", "s_zwd_4"), machines.whitening_lamp, (260, 168), (130, 32), shrink=0.76)
LAMPS_ON = tuple(lamp.variant(f"{lamp.file}_1", drawing=machines.whitening_lamp(premium, lit=True))
                 for lamp, premium in zip(LAMPS_OFF, (False, True)))
LAMP_BEAM = _beam("zwd_guang", 210, 440, 380, machines.ULTRAVIOLET)

# Plaque
SCALERS = _pair(("jieyaji1", "jieyaji2"), machines.scaler, (104, 196), (28, 178))
SCALERS_OFF = tuple(scaler.resized(file, 1.5) for scaler, file in zip(SCALERS, ("s_jyy_1_1", "s_jyy_3")))
SCALERS_ON = (SCALERS_OFF[0].variant("s_jyy_1", drawing=machines.scaler(running=True)),
              SCALERS_OFF[1].variant("s_jyy_3_1", drawing=machines.scaler(premium=True, running=True)))

# Food between the teeth, and missing teeth
FLOSSES = _pair(("yaxian1", "yaxian2"), hand.floss, (104, 192), (52, 176))
FLOSSES_PLACED = tuple(floss.variant(f"{floss.file}_da", size=(290, 310), tip=(76, 240), turn=-40, zoom=1.55)
                       for floss in FLOSSES)
IMPLANTS = _pair(("yagen1", "yagen2"), hand.implant, (112, 172), (56, 6), turn=180)

# Broken teeth
GRINDER = Tool("moyaqi", machines.grinder(), (64, 196), (32, 191), rotation=-36.6)
GRINDER_HELD = GRINDER.variant("s_myq_6", **held((320, 216), (-160, 43.2)), turn=-70, zoom=1.6,
                               folder=_SECOND_FOLDER)
PEN = Tool("bi", hand.pen(), (64, 192), (32, 187), rotation=-14.8)
PEN_HELD = PEN.variant("s_lxb_3", **held((216, 216), (-108, 108)), turn=-45, zoom=1.42, folder=_SECOND_FOLDER)
CURING_LAMP = Tool("deng", machines.curing_lamp(), (92, 196), (46, 191))
CURING_LAMP_PLACED = CURING_LAMP.variant("deng_da", size=(128, 272), tip=(64, 7), turn=180, zoom=1.38)
CURING_BEAM = _beam("deng_guang", 80, 560, 440, c.SKY)

# Crooked teeth
PASTE_STICK = Tool("paoguanggao", hand.paste_stick(), **held((76, 192), (0, -76.8)), turn=180, zoom=0.86)
PASTE_JAR = Tool("paoguanggao_ping", bottles.paste_jar(), (130, 118), (65, 109))
TOOTHBRUSHES = _pair(("yashua1", "yashua2"), hand.short_toothbrush, (80, 206), (36, 166), zoom=0.72)
TOOTHBRUSHES_HELD = _pair(("s_ys_1", "s_ys_2"), hand.toothbrush, (437, 72), (62, 36), turn=-90, lying=True)
BRACKETS = tuple(Tool(f"waixing{shape}", bracket(shape), (96, 88), (48, 44), zoom=0.85) for shape in SHAPES)
WIRE = Tool("tiesi", hand.wire_coil(), (128, 116), (62, 55))

# Bad breath, calculus and the abscess
SPRAYS = _pair(("penwu1", "penwu2"), bottles.mouth_spray, (124, 192), (26, 171))
DISSOLVING_LIQUIDS = _pair(("rongjieye1", "rongjieye2"), bottles.dissolving_liquid, (124, 192), (62, 187))
STERILISER = Tool("shajunji", bottles.steriliser(), (138, 192), (12, 173))
GERM_LAMP = Tool("s_sjd_3", machines.germ_lamp(), (144, 328), (72, 10),
                 turn=180, shrink=0.58)
GERM_LAMP_BUTTON = Tool("s_sjd_2", machines.germ_lamp_button(), (62, 62), (31, 31))
GERM_LAMP_BEAM = _beam("s_sjd_1", 112, 240, 254, c.LEMON)


def resources():
    for entry in list(globals().values()):
        for item in entry if isinstance(entry, tuple) else (entry,):
            if isinstance(item, (Tool, Picture)):
                yield getattr(item, "picture", item)
