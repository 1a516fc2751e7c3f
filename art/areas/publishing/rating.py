"""The rating prompt and the home screen's rate-us badge."""

from art.kit import icons, palette as c
from art.kit.layouts import CENTRE, SHORT_HEIGHT, centred, middle, panel_picture, pill_picture, screen
from art.kit.logo import mascot
from art.kit.shapes import face, rays, sparkle, star
from art.kit.svg import circle, group, polar
from art.kit.widgets import ribbon, round_button
from art.pipeline import Layout, Timeline, sprite

FOLDER = "NTPNG/Nc/UI/pingjia"
BADGE_AT = (594, 82)


def _wording(title, confirm, cancel):
    """The prompt's three pictures in one language, each given as (number of the file, words)."""
    def file(number):
        return f"{FOLDER}/pingjia_{number}.png"

    return (centred(file(title[0]), 520, 116, ribbon(410, title[1])),
            pill_picture(file(confirm[0]), c.MINT, icons.tick(), confirm[1], 240),
            pill_picture(file(cancel[0]), c.ORANGE, icons.cross(), cancel[1], 240))


def _prompt():
    stars = (group(star(40 - 3 * abs(step)), at=polar(210, 25 * step), rotate=12 * step)
             for step in range(-2, 3))
    scene = group(circle(0, -30, 116, c.tint(c.LEMON, 0.3), None), group(rays(116, opacity=0.6), at=(0, -30)),
                  stars, group(mascot(), at=(0, -26), scale=1.4), at=(0, 70))
    board = panel_picture(f"{FOLDER}/board.png", 580, 660, c.GOLD, scene)
    title, confirm, cancel = _wording((5, "喜欢这个游戏吗？"), (4, "去评价"), (3, "下次吧"))
    return screen(sprite(board, "kuang", at=CENTRE).add(
        sprite(title, "biaoti", at=middle(board, 0, 250)),
        sprite(cancel, "quxiao", at=middle(board, -130, -234)),
        sprite(confirm, "queding", at=middle(board, 130, -234))))


def _badge(language, words):
    smiling_star = group(star(36, width=4), group(face("smile"), at=(0, 2), scale=0.42), at=(0, -1))
    return centred(f"rateus/pingjia_{language}.png", 136, 148, round_button(c.ROSE, smiling_star, 116, words))


def resources():
    yield Layout("nt_csb/pingfen.csb", _prompt())
    yield from _wording((6, "Do you like the game?"), (2, "Rate it"), (1, "Later"))
    yield _badge("yingwen", "Rate us")
    badge = sprite(_badge("zhongwen", "好评"), "common", at=BADGE_AT)
    glint = sprite(centred("rateus/glint.png", 40, 40, sparkle(18)),
                   at=(BADGE_AT[0] + 44, BADGE_AT[1] + 48), scale=0)
    timeline = Timeline(frames=180).rotation(badge, {0: 0, 12: -10, 30: 10, 46: -5, 60: 0}, "smooth")
    timeline.scale(glint, {60: 0, 80: 1, 104: 0}, "smooth")
    yield Layout("rateus/rateus.csb", screen(badge, glint, height=SHORT_HEIGHT), timeline)
