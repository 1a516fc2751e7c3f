"""The logo, the loading curtains and the strip behind the banner."""

from art.kit import palette as c
from art.kit.layouts import CENTRE_X, SHORT_HEIGHT, WIDTH, centred, figure, screen, swatch
from art.kit.logo import mascot, wordmark
from art.kit.shapes import TOOTH_OUTLINE, sparkle
from art.kit.svg import box, circle, fade, glow, group, line, path, rect
from art.pipeline import Layout, Picture, bar, sprite

PATTERN_STEP = 136
BANNER_STRIP = (1100, 180)


def _wallpaper():
    """Teeth and glints in staggered rows."""
    motifs = (path(TOOTH_OUTLINE, c.WHITE, None), sparkle(34))
    return group((group(motifs[row % 2], at=((column + row % 2 / 2) * PATTERN_STEP, row * 102 + 2),
                        scale=0.42, rotate=16 if (column + row // 2) % 2 else -16)
                  for row in range(11) for column in range(6)), opacity=0.3)


BACKDROP = Picture("loader/logo_bj.png", WIDTH, SHORT_HEIGHT,
                   fade(0, 0, WIDTH, SHORT_HEIGHT, "#A5E4F7", "#A9EBD6") + _wallpaper()
                   + glow(CENTRE_X, SHORT_HEIGHT / 2, 380, opacity=0.75, core=0.2))
LOGO = centred("loader/logo_cn.png", 643, 571, group(mascot(), at=(0, -84), scale=2.3),
               group(wordmark(), at=(0, 150), scale=0.92))


def _progress_curtain():
    track = centred("yuansheng_loading/track.png", 480, 64, box(470, 54, c.PAPER, 27),
                    box(446, 30, c.SAND, 15, None))
    fill = centred("yuansheng_loading/fill.png", 446, 30, box(446, 30, c.MINT, 15, None),
                   line(-205, -6, 205, -6, c.tint(c.MINT), 5))
    return screen(sprite(LOGO, at=(CENTRE_X, 620), scale=0.9), sprite(track, at=(CENTRE_X, 290)),
                  bar(fill, "bar", percent=0, at=(CENTRE_X, 290)),
                  figure("jindu", 40, "0%", c.WHITE, at=(CENTRE_X, 220)), height=SHORT_HEIGHT)


def _banner_strip():
    w, h = BANNER_STRIP
    scallops = group(circle(x, 8, 11, c.WHITE, None) for x in range(0, w + 1, 22))
    return Picture("common/ad.png", w, h, rect(0, 0, w, h, c.FLOOR_MINT, stroke=None) + scallops
                   + rect(0, 0, w, 5, c.INK, stroke=None))


def resources():
    yield from (BACKDROP, LOGO, _banner_strip(), swatch("common/hei.png", c.BLACK))
    backdrop = sprite(BACKDROP, at=(CENTRE_X, SHORT_HEIGHT / 2))
    yield Layout("yuansheng_loading/loading_bj.csb", screen(backdrop, height=SHORT_HEIGHT))
    yield Layout("yuansheng_loading/loading.csb", _progress_curtain())
