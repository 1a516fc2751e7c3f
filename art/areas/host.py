"""What the desktop's stand-in host shows: its pages for parents, its video and its banner."""

from art.kit import icons, palette as c
from art.kit.layouts import (CENTRE, CENTRE_X, CLOSE, HEIGHT, WIDTH, caption, centred, dialog,
                             panel_picture, screen, swatch)
from art.kit.shapes import coin, ground_shadow, heart, rays, sparkles, star, tooth
from art.kit.svg import box, circle, group, line, text
from art.kit.widgets import button, ribbon
from art.pipeline import Layout, Timeline, bar, sprite

PAGE_WIDTH = 620
TEXT_LEFT = -264
HEADER_HEIGHT = 310  # the title and the emblem
CHINESE_PITCH = 38
ENGLISH_PITCH = 31
BANNER_HEIGHT = 90
NOTICE_ROW = 940  # above the face in the photo
BEYOND_ANY_SCREEN = 600  # the scale at which a swatch covers every window

POLICY = (
    ("本桌面版没有账号，不收集个人信息。", "游戏进度只保存在这台电脑上。", "视频和横幅都是替身，不含真实广告。",
     "仅当发行方设置了推荐服务器时才会联网：", "报告一次启动，并获取推荐的应用。"),
    ("This desktop version has no accounts and", "collects no personal information. Progress",
     "stays on this computer. Its videos and banner", "are stand-ins, not real advertisements.",
     "It goes online only if its publisher has set a", "server: to report a start and to suggest apps."),
)
CHILDREN = (
    ("游戏不会询问孩子的姓名、年龄或位置，", "也没有聊天。金币只能在游戏中获得，", "不花真钱。删除存档即可清除全部进度。"),
    ("The game never asks for a child's name, age", "or location, and has no chat. Coins are earned",
     "by playing and cost no real money. Deleting", "the save erases all progress."),
)
HEALTH = (
    ("适度游戏，常常休息，让眼睛看看远处。", "每天早晚刷牙，每次两分钟。", "牙疼时请去看真正的牙医！"),
    ("Play for a little while, then rest your eyes.", "Brush for two minutes, morning and night.",
     "If a tooth hurts, see a real dentist!"),
)
RATING = (
    ("谢谢你来玩！在手机上，这里会打开应用商店", "的评价页面。桌面版不会打开任何链接。"),
    ("Thank you for playing! On a phone this opens", "the game's review page in the store.",
     "The desktop version opens no links."),
)
STORE = (
    ("在手机上，这里会打开该应用的商店页面。", "桌面版不会打开链接，也不会下载应用。"),
    ("On a phone this opens the app's store page.", "The desktop version opens no links and",
     "downloads no apps."),
)


def _tooth_with(badge):
    return group(tooth(mood="happy"), at=(-44, 0)) + group(badge, at=(62, 14))


def _stars():
    return group(group(star(44 - 5 * abs(step)), at=(92 * step, 6 * step * step - 8))
                 for step in range(-2, 3))


def _shelf():
    apps = ((c.SKY, icons.note()), (c.ROSE, icons.play()), (c.MINT, icons.camera()))
    return group(group(button(colour, icon), at=(116 * (index - 1), 0))
                 for index, (colour, icon) in enumerate(apps))


def _lines(lines, top, pitch, size, colour):
    return group(text(words, TEXT_LEFT, top + row * pitch, size, colour, None, anchor="start", bold=False)
                 for row, words in enumerate(lines))


def _page(name, title, colour, emblem, words):
    """A board as tall as its words: title, emblem, Chinese, English."""
    chinese, english = words
    chinese_height = CHINESE_PITCH * len(chinese)
    height = HEADER_HEIGHT + chinese_height + ENGLISH_PITCH * len(english) + 64
    rule = HEADER_HEIGHT + chinese_height - 4
    content = group(group(ribbon(400, title, c.ROSE, 68), at=(0, 84)), group(emblem, at=(0, 208)),
                    _lines(chinese, HEADER_HEIGHT, CHINESE_PITCH, 26, c.INK),
                    line(TEXT_LEFT, rule, -TEXT_LEFT, rule, c.SAND, 4),
                    _lines(english, rule + 32, ENGLISH_PITCH, 23, c.tint(c.INK, 0.15)), at=(0, -height / 2))
    board = panel_picture(f"host/{name}.png", PAGE_WIDTH, height, colour, content)
    return Layout(f"host/{name}.csb", dialog(board))


def _video():
    """A tooth hops in front of turning rays while the bar fills."""
    night = sprite(swatch("host/night.png", c.INK), at=CENTRE, scale=BEYOND_ANY_SCREEN)
    frame = panel_picture("host/screen.png", 600, 640, c.VIOLET, circle(0, -70, 204, c.LEMON, None),
                          group(ground_shadow(80), at=(0, 64)), text("示例视频", 0, 186, 36, c.INK, None),
                          text("Stand-in video", 0, 236, 30, c.INK, None))
    light = sprite(centred("host/rays.png", 410, 410, rays(200, opacity=0.6)), at=(CENTRE_X, 745))
    dancer = sprite(centred("host/dancer.png", 300, 260, group(tooth(mood="happy"), scale=1.9),
                            sparkles([(-120, -70, 20), (122, -30, 15)])), at=(CENTRE_X, 715))
    track = centred("host/track.png", 500, 52, box(490, 42, c.PAPER, 21, c.VIOLET))
    fill = centred("host/fill.png", 476, 28, box(476, 28, c.MINT, 14, None))
    row = 290
    root = screen(night, sprite(frame, at=(CENTRE_X, 675)), light, dancer,
                  sprite(track, at=(CENTRE_X - 36, row)),
                  bar(fill, "bar", at=(CENTRE_X - 36, row), percent=0),
                  sprite(centred("host/prize.png", 90, 90, coin(38)), at=(CENTRE_X + 256, row)),
                  sprite(CLOSE, "close", at=(WIDTH - 76, HEIGHT - 110)))
    motion = Timeline(frames=80).rotation(light, {0: 0, 80: 30})
    motion.offset(dancer, {0: (0, 0), 20: (0, 60), 40: (0, 0), 60: (0, 60), 80: (0, 0)},
                  ease={20: "out", 40: "in", 60: "out", 80: "in"})
    motion.rotation(dancer, {0: 0, 20: -12, 40: 0, 60: 12, 80: 0}, ease="smooth")
    return Layout("host/video.csb", root, motion)


def _banner():
    strip = centred("host/banner.png", 600, BANNER_HEIGHT, box(590, BANNER_HEIGHT - 10, c.ICE, 16, c.BLUE, 4),
                    group(tooth(mood="happy"), at=(-232, 0), scale=0.52),
                    text("示例横幅  Stand-in banner", 30, 0, 30, c.NAVY, None))
    return Layout("host/banner.csb", screen(sprite(strip, at=(CENTRE_X, BANNER_HEIGHT / 2))))


def _notice(name, colour, icon, words):
    """A card that says what became of a photo; the host fills in "path"."""
    card = panel_picture(f"host/{name}.png", PAGE_WIDTH, 200, colour,
                         group(button(colour, icon, 76), at=(-232, 0)), text(words, 44, -48, 28, c.INK, None))
    return Layout(f"host/{name}.csb", screen(
        sprite(card, at=(CENTRE_X, NOTICE_ROW)), caption("path", 21, 440, at=(CENTRE_X + 44, NOTICE_ROW - 26))))


def resources():
    yield _notice("photo_saved", c.MINT, icons.tick(), "照片已保存  Photo saved")
    yield _notice("photo_failed", c.ROSE, icons.cross(), "无法保存  Cannot save the photo")
    yield _page("policy", "隐私政策 Privacy", c.SKY, _tooth_with(group(icons.lock(), scale=1.3)), POLICY)
    yield _page("children", "儿童隐私 Children", c.SKY, _tooth_with(heart()), CHILDREN)
    yield _page("health", "健康提示 Health", c.MINT, _tooth_with(button(c.MINT, icons.plus(), 76)), HEALTH)
    yield _page("rating", "评价 Rate us", c.ORANGE, _stars(), RATING)
    yield _page("store", "商店 Store", c.VIOLET, _shelf(), STORE)
    yield _video()
    yield _banner()
