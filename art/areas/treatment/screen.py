"""The treatment screen: the tray of illnesses, and the reward panel at the end of a visit."""

from art.areas.clinic.illness_icons import TILE, icon_path
from art.areas.treatment.tray import board
from art.kit import icons, palette as c, widgets
from art.kit.layouts import CENTRE_X, area, centred, figure, middle, pill_picture, screen
from art.kit.shapes import coin, rays, sparkles, star, tooth
from art.kit.svg import box, circle, clip, group, line, rect, rounded_outline, text
from art.pipeline import Layout, Picture, sprite

_FOLDER = "m_zhenliao/tankuang"
_TRAY = (1231, 200)
_ICON_PLACES = (410, 615.5, 821)
_PANEL = (620, 286)
_COIN_LINE = (560, 110)
_VIDEO_BUTTON = (250, 96)


def _liner():
    """A scalloped napkin with a pale print, so that the illness tiles stand out on it."""
    w, h = _TRAY
    colour = c.tint(c.MINT, 0.62)
    scallops = group(circle(x, 54, 16, colour, None) for x in range(60, w - 50, 30))
    sheet = rect(44, 54, w - 91, h, colour, stroke=None)
    stitches = line(60, 60, w - 60, 60, c.WHITE, 4, stroke_dasharray="10 12")
    places = [(x, 104 + 56 * (index % 2)) for index, x in enumerate(range(96, w - 60, 65))]
    teeth = group(group(tooth(mood="happy"), at=at, rotate=12 - index % 2 * 24, scale=0.36)
                  for index, at in enumerate(places[::2]))
    glints = sparkles([(x, y, 13) for x, y in places[1::2]], c.WHITE)
    return scallops + sheet + stitches + group(teeth, opacity=0.4) + glints


def _illness_tray():
    picture = Picture(f"{_FOLDER}/tuoban.png", *_TRAY, board(*_TRAY) + _liner())
    slots = (area(f"icon{tag}", TILE, TILE, tag=tag, at=(x, 88)).add(
        sprite(icon_path(tag), "icon", at=(TILE / 2, TILE / 2))) for tag, x in enumerate(_ICON_PLACES, 1))
    return sprite(picture, "tuoban", at=(CENTRE_X, 100), children=slots)


def _video_button(path, times, word):
    """Shows what the video pays."""
    w, h = _VIDEO_BUTTON
    face = (group(icons.video(), at=(-78, -12), scale=0.85) + text(word, -78, 23, 19)
            + group(coin(25), at=(-8, -3)) + text(f"×{times}", 62, -4, 54, c.LEMON))
    return centred(path, w + widgets.MARGIN, h + widgets.MARGIN, widgets.pill_button(c.VIOLET, w=w, h=h),
                   face)


def _panel():
    w, h = _PANEL
    sheet = rounded_outline(18 - w / 2, 18 - h / 2, w - 36, h - 36, 32)
    stars = group(group(star(r), at=(x, y - h / 2), rotate=x / 5)
                  for x, y, r in ((-62, 4, 26), (62, 4, 26), (0, -4, 35)))
    cheering = group(group(tooth(mood="happy"), at=(side * 222, 66), rotate=side * 10, scale=0.78)
                     for side in (-1, 1))
    return centred(f"{_FOLDER}/qian.png", w + widgets.MARGIN, h + 86, widgets.panel(w, h),
                   clip(sheet, rays(360, c.LEMON, 14, 0.3)), stars, cheering,
                   sparkles([(-164, 34, 11), (166, 96, 10), (-160, 100, 7), (160, 36, 7)], c.GOLD))


def _coin_line():
    purse = centred(f"{_FOLDER}/qian_jinbi.png", 270, 104, group(box(236, 78, c.WHITE, 39), at=(12, 0)),
                    group(coin(46), at=(-84, 0)))
    y = _COIN_LINE[1] / 2
    return area("jinbi", *_COIN_LINE).add(
        sprite(purse, at=(142, y)), figure("num", 58, at=(186, y)),
        sprite(_video_button(f"{_FOLDER}/shipin_6.png", 6, "看视频"), "shipin3", at=(424, y)),
        sprite(_video_button(f"{_FOLDER}/shipin_7.png", 7, "看视频"), "shipin4", at=(424, y), visible=False))


def _reward_panel():
    panel = _panel()
    coin_line = _coin_line()
    coin_line.at = middle(panel, dy=52)
    onwards = pill_picture(f"{_FOLDER}/next.png", c.MINT, icons.arrow(), None, w=220)
    return sprite(panel, "qian", at=(CENTRE_X, 164), visible=False).add(
        coin_line, sprite(onwards, "next", at=middle(panel, dy=-64)))


def resources():
    yield Layout("m_csb/zhiliao.csb", screen(_illness_tray(), _reward_panel()))
    # The game puts s_sp_7 on the button that pays six times, and s_sp_6 on the one that pays seven.
    yield _video_button("m_yingwen/s_sp_7.png", 6, "Video")
    yield _video_button("m_yingwen/s_sp_6.png", 7, "Video")
