"""The coin panel and the dialogs for buying and for running short."""

from art.kit import icons, palette as c
from art.kit.layouts import (CENTRE_X, caption, centred, dialog, figure, middle, panel_picture, pill_picture,
                             screen)
from art.kit.shapes import coin, face, rays, sparkles
from art.kit.svg import box, circle, curve, group, mirrored, shaded, text, tube
from art.kit.widgets import pill_button
from art.pipeline import Layout, sprite

PANEL_COIN_X = -86  # any further left, and the coin touches the unfolded home button
PANEL_SCALE = 0.7
VIDEO_REWARD = 200


def _coin_panel():
    badge = centred("m_ui/coin_panel.png", 288, 116,
                    group(box(248, 80, c.INK, 40, None, opacity=0.15), at=(12, 8)),
                    group(box(248, 80, c.PAPER, 40, width=7), at=(12, 0)),
                    group(coin(50), at=(PANEL_COIN_X, 0)))
    # Coins fly to the badge's position, so it is anchored on its coin.
    return screen(sprite(badge, "jinbi", anchor=(0.5 + PANEL_COIN_X / badge.width, 0.5), scale=PANEL_SCALE,
                         at=(CENTRE_X + PANEL_COIN_X * PANEL_SCALE, 1157))
                  .add(figure("num", 46, at=middle(badge, 48))))


def _purse(mood):
    bag = "M-22-42C-70-10-78 62 0 62C78 62 70-10 22-42Z"
    frill = "M-20-40L-36-68Q-20-78-10-66Q0-80 10-66Q20-78 36-68L20-40Z"
    return (shaded(frill, c.ROSE, offset=(-5, 0))
            + shaded(bag, c.ROSE, curve("M-44 4Q-40-14-28-24", c.PINK, 6))
            + tube("M-23-41H23", c.GOLD, 7, width=4) + group(face(mood), at=(0, 18)))


def _buy_dialog():
    spilt = mirrored(group(coin(27), at=(-82, 42)), group(coin(19), at=(-120, 52)))
    board = panel_picture(
        "m_ui/buy.png", 580, 540, c.GOLD,
        group(rays(130, c.LEMON, opacity=0.5), spilt, _purse("happy"), at=(0, -128), scale=0.92),
        sparkles(((-150, -176, 17), (140, -150, 13), (-180, -130, 9)), c.GOLD),
        group(box(280, 88, c.WHITE, 44), group(coin(50), at=(-108, 0)), at=(6, 16)))
    return dialog(board, figure("jiage", 56, at=(CENTRE_X + 40, 589)),
                  sprite(pill_picture("m_ui/cancel.png", c.ORANGE, icons.cross(), "取消", 230), "quxiao",
                         at=(212, 444)),
                  sprite(pill_picture("m_ui/confirm.png", c.MINT, icons.tick(), "购买", 230), "goumai",
                         at=(468, 444)))


def _video_offer(path, word):
    """The button shows what it pays."""
    return centred(path, 420, 130, pill_button(c.VIOLET, w=400, h=108), group(icons.video(), at=(-128, -14)),
                   text(word, -128, 28, 22), group(coin(32), at=(-22, -3)),
                   text(f"+{VIDEO_REWARD}", 88, -3, 54, c.GOLD))


def _short_of_coins_dialog():
    missing = mirrored(circle(-116, 26, 28, None, c.shade(c.SAND), 4, stroke_dasharray="7 9"))
    board = panel_picture("m_ui/short_of_coins.png", 580, 540, c.SKY,
                          group(missing, _purse("sad"), at=(0, -128)))
    return dialog(board, caption("info", 38, 490, at=(CENTRE_X, 600)),
                  sprite(_video_offer("m_ui/watch_video.png", "看视频"), "kanshipin", at=(CENTRE_X, 456)))


def resources():
    yield centred("common/jb.png", 88, 88, coin(40))
    yield Layout("m_csb/zhuxinxi.csb", _coin_panel())
    yield Layout("m_csb/goumai.csb", _buy_dialog())
    yield Layout("m_csb/goumai_bugou.csb", _short_of_coins_dialog())
    yield pill_picture("m_yingwen/queren.png", c.MINT, icons.tick(), "Buy", 230)
    yield pill_picture("m_yingwen/quxiao.png", c.ORANGE, icons.cross(), "No", 230)
    yield _video_offer("m_yingwen/kanshipin.png", "Watch")
