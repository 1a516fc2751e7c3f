"""What the game shows around a rewarded video: the spinner, the lock badge and the failure notice."""

from art.kit import icons, palette as c
from art.kit.layouts import CENTRE, CENTRE_X, centred, panel_picture, pill_picture, screen
from art.kit.shapes import tooth
from art.kit.svg import circle, group, polar, text
from art.kit.widgets import video_badge
from art.pipeline import Layout, sprite

SPINNER_COLOURS = (c.WHITE, c.AQUA, c.SKY, c.MINT, c.LIME, c.GOLD, c.ORANGE, c.ROSE)


def spinner():
    """A ring of growing beads, 120 across."""
    return group(circle(*polar(44, 45 * index), 6 + index, colour, width=3)
                 for index, colour in enumerate(SPINNER_COLOURS))


def _failure_notice():
    board = panel_picture("rewardvideo/fail.png", 560, 500, c.VIOLET,
                          group(tooth(mood="sad"), at=(-62, -130), scale=1.2),
                          group(icons.video(), icons.slash(), at=(78, -130), scale=1.5),
                          text("现在没有视频", 0, -6, 36, c.INK, None),
                          text("No video right now", 0, 44, 30, c.INK, None))
    ok = pill_picture("rewardvideo/ok.png", c.MINT, icons.tick(), "好 OK")
    return screen(sprite(board, "bg", at=CENTRE), sprite(ok, "ok", at=(CENTRE_X, 456)))


def resources():
    for folder in ("rewardvideo", "yinsizhengcekuang"):
        yield centred(f"{folder}/video_loading.png", 124, 124, spinner())
    yield centred("common/lock_ad.png", 60, 58, video_badge(40))
    yield Layout("rewardvideo/videofail.csb", _failure_notice())
