"""The albums of patients, illnesses and medals: their pages, their rows and their popups."""

from art.areas.clinic.illness_icons import NEW_BADGE, icon_path, tile
from art.areas.clinic.medals import medal_path
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, area, caption, centred, dialog, figure, middle, panel_picture
from art.kit.shapes import rays, sparkles, tooth
from art.kit.svg import box, circle, glow, group, line, mirrored, path, rounded_outline, shaded, tube
from art.kit.widgets import price_tag, ribbon
from art.pipeline import Layout, bar, node, sprite

PAGE = (628, 930)
PAGE_AT = (CENTRE_X, 496)  # low, so that the title stays under the coin panel when a banner lifts the page
TITLE_Y = 958
LIST_TOP = 886
LIST_WIDTH = 548
LIST_HEIGHT = 810  # three rows of patients exactly
ILLNESS_LIST_HEIGHT = 800
COLUMNS = {1: -180, 2: 0, 3: 180}
LOCKED_PORTRAIT = "m_anniu/bingrentujian/m_tubiaohui_2.png"

# Album: the colours of its cover and its title, the title's node, its two wordings and its file.
ALBUMS = {
    "bingren": (c.ROSE, c.ORANGE, "m_tujian_20_16_5", "病人图鉴", "Patients", "m_tujian"),
    "jibing": (c.SKY, c.MINT, "m_tj_15_6_0", "牙病图鉴", "Illnesses", "m_tj"),
    "chengjiu": (c.GOLD, c.VIOLET, "m_cj_2_6_8", "我的奖牌", "Medals", "m_cj_2"),
}


def _album(name, *extras, list_height=LIST_HEIGHT):
    frame, banner, title_node, chinese, english, title_file = ALBUMS[name]

    def title(folder, words):
        return centred(f"{folder}/{title_file}.png", 420, 124, ribbon(320, words, banner, 84))

    rings = group(circle(-PAGE[0] / 2 + 26, y, 6, c.SAND, None)
                  + tube(f"M{-PAGE[0] / 2 + 1} {y}h22", c.STEEL, 7, width=3)
                  for y in range(-360, 361, 120))
    yield title("m_yingwen", english)
    yield Layout(f"m_csb/{name}.csb", dialog(
        panel_picture(f"m_tujian/{name}.png", *PAGE, frame, rings),
        node("quyu", size=(LIST_WIDTH, list_height), at=(CENTRE_X - LIST_WIDTH / 2, LIST_TOP - list_height)),
        *extras, sprite(title("m_tujian", chinese), title_node, at=(CENTRE_X, TITLE_Y)), at=PAGE_AT))


def _scroll_indicator():
    x, y = CENTRE_X + LIST_WIDTH / 2 + 9, LIST_TOP - LIST_HEIGHT / 2 - 10
    track = centred("m_tujian/track.png", 12, 740, box(10, 740, c.SAND, 5, None))
    thumb = centred("m_tujian/thumb.png", 18, 130, box(14, 126, c.ORANGE, 7, width=3))
    return sprite(track, "jindu_tiao", at=(x, y)), sprite(thumb, "jindu",
                                                          at=(x, y + (track.height - thumb.height) / 2))


def _row(slot, *behind):
    return node().add(*behind, node("icon").add(*(slot(tag=tag, at=(x, 0)) for tag, x in COLUMNS.items())))


def _patient_slot(**place):
    tag = centred("m_tujian/price.png", 146, 58, price_tag(None, 134, 48))
    return area("", 176, 250, **place).add(
        sprite(LOCKED_PORTRAIT, "icon", at=(88, 132)), sprite(NEW_BADGE, "new", at=(144, 220), visible=False),
        sprite(tag, "jinbi", at=(88, 38), visible=False).add(figure("num", 32, at=middle(tag, 22))))


def _patient_row():
    shelf = shaded(rounded_outline(-268, -11, 536, 22, 11), c.WOOD, offset=(0, -7), stroke=None)
    return _row(_patient_slot, sprite(centred("m_tujian/shelf.png", 540, 24, shelf), at=(0, -101)))


def _illness_slot(**place):
    locked = tile("m_tujian/locked.png", c.GREY, group(icons.lock(), scale=1.4))
    plate = centred("m_tujian/name_plate.png", 172, 36, box(170, 34, c.tint(c.SKY, 0.75), 17, None))
    return area("", 176, 196, **place).add(
        sprite(plate, at=(88, 23)), sprite(icon_path(1), "icon", at=(88, 119), visible=False),
        sprite(locked, "suo", at=(88, 119)), caption("name", 23, 176, at=(88, 23)),
        sprite(NEW_BADGE, "new", at=(146, 168), scale=0.84, visible=False))


def _medal_to_win():
    """A medal that is still a surprise. The plate of a won one covers it."""
    strap = path("M-33-49H-11L13-14H-9Z", c.PINK, c.WOOD, 3)
    return (mirrored(strap) + circle(0, 14, 41, c.tint(c.GOLD, 0.45), c.WOOD, 4)
            + circle(0, 14, 31, c.SAND, None) + group(icons.question(), at=(0, 13), scale=0.72))


def _medal_row():
    medal_x, bar_at = -196, (40, -32)
    card = centred("m_tujian/medal_card.png", 540, 150,
                   shaded(rounded_outline(-262, -70, 524, 140, 30), c.WHITE, shadow=c.CREAM, offset=(0, -8),
                          stroke=c.WOOD, width=4),
                   group(_medal_to_win(), at=(medal_x, 0)),
                   group(box(308, 36, c.SAND, 18, width=4), at=(bar_at[0], -bar_at[1])))
    fill = centred("m_tujian/progress.png", 304, 32, box(304, 32, c.MINT, 16, None),
                   line(-134, -7, 134, -7, c.tint(c.MINT), 5))
    plate = centred("m_tujian/medal_plate.png", 128, 128, circle(0, 0, 62, c.tint(c.LEMON, 0.3), None),
                    rays(62, opacity=0.7))
    return node().add(sprite(card, "icon").add(
        sprite(plate, "jiangbei_di", at=middle(card, medal_x), visible=False),
        sprite(medal_path(1), "jiangbei", at=middle(card, medal_x, 2), scale=0.74, visible=False),
        caption("info", 26, 366, at=middle(card, 68, 27), align="left"),
        bar(fill, "bar", percent=0, at=middle(card, *bar_at)),
        figure("num", 27, "0/1", c.WHITE, at=middle(card, *bar_at)),
        sprite("common/duigou.png", "max", at=middle(card, 216, -30), scale=0.86, visible=False)))


def _patient_popup():
    """Cured teeth lead to the lock."""
    story = group([group(tooth(mood="happy", width=6), at=(x, 0), scale=0.78, rotate=turn)
                   for x, turn in ((-168, -10), (-96, 8))],
                  group(icons.arrow(c.MINT), at=(10, 0), scale=1.2), glow(136, 0, 84, c.LEMON, core=0.4),
                  group(icons.lock(), at=(136, 0), scale=1.7),
                  sparkles(((-204, -52, 13), (-48, -48, 10)), c.GOLD), at=(0, -74))
    return dialog(panel_picture("m_tujian/patient_popup.png", 560, 400, c.ORANGE, story),
                  caption("info", 34, 460, at=(CENTRE_X, 522)))


def _illness_popup():
    board = panel_picture("m_tujian/illness_popup.png", 520, 500, c.MINT,
                          group(glow(0, 0, 150, c.LEMON, core=0.4), rays(146, opacity=0.6), at=(0, -76)))
    patient = node("ren", at=(CENTRE_X, 684)).add(sprite(LOCKED_PORTRAIT, "icon", scale=1.1))
    return dialog(board, patient, caption("info", 32, 420, at=(CENTRE_X, 470)))


def resources():
    yield from _album("bingren")
    yield from _album("jibing", list_height=ILLNESS_LIST_HEIGHT)
    yield from _album("chengjiu", *_scroll_indicator())
    yield Layout("m_csb/bingren_icon.csb", _patient_row())
    yield Layout("m_csb/jibing_icon.csb", _row(_illness_slot))
    yield Layout("m_csb/chengjiu_icon.csb", _medal_row())
    yield Layout("m_csb/bingren_kaiqi.csb", _patient_popup())
    yield Layout("m_csb/jibing_kaiqi.csb", _illness_popup())
