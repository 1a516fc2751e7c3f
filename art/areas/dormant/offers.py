"""The three dialogs that offer something for a video."""

from art.areas.dormant.props import inked, present
from art.areas.patients import body, head
from art.areas.patients.cast import CAT
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE_X, caption, dialog, panel_picture, pill_picture
from art.kit.shapes import bolt, coin, face, rays, sparkles
from art.kit.svg import box, circle, clip, curve, ellipse, group, mirrored, rect, rounded_outline, shaded
from art.pipeline import Layout, sprite

BOARD = (560, 660)
SCENE_WIDTH = 460
SCENE_TOP = 866
WORDED_HEIGHT, WORDLESS_HEIGHT = 310, 410
WATCH = pill_picture("nt_csb/kan.png", c.VIOLET, icons.video(), None, 260, 104)


def _carrot(mood=None):
    """Its shoulders are at the origin."""
    leaf = shaded("M0 0C-20-24-16-56 0-72C16-56 20-24 0 0Z", c.LIME, offset=(-5, 0))
    root = shaded("M-38 16C-40-12 40-12 38 16C36 60 14 112 0 112C-14 112-36 60-38 16Z", c.ORANGE,
                  curve("M-26 60h14M22 74h-12", c.AMBER, 4))
    return (mirrored(group(leaf, rotate=-36, scale=0.85)) + leaf + root
            + (group(face(mood), at=(0, 28), scale=0.85) if mood else ""))


def _crops():
    soil = ellipse(0, 190, 340, 84, c.DECAY) + group(
        ellipse(x, y, 9, 4, c.tint(c.DECAY, 0.25), None) for x, y in ((-110, 140), (-10, 128), (70, 142)))
    faster = group(group(icons.chevron(c.GOLD), at=(x, -56), scale=1.2) for x in (-60, -22))
    return c.WINDOW_SKY, (circle(-168, -96, 36, c.LEMON, None) + group(_carrot(), at=(-152, 124), scale=0.6)
                          + group(_carrot("smile"), at=(-40, 66), scale=0.85)
                          + group(_carrot("happy"), at=(116, -28), scale=1.45) + soil + faster)


def _energy():
    small = group(bolt(c.GOLD, width=5), at=(-140, 14), rotate=-8, scale=2.3)
    return c.BLUE, (small + group(small, at=(280, 0)) + circle(0, 0, 92, c.WHITE, None, opacity=0.6)
                    + group(bolt(c.GOLD, width=5), curve("M3-22L-8-1", c.WHITE, 1.6), scale=4.2)
                    + sparkles(((-90, -96, 18), (96, 92, 14), (176, -100, 12), (-186, 108, 10))))


def _merchant():
    cat = (body.bust(CAT, 1.1, before=body.folded_arms(CAT)) + head.bare_head(CAT) + head.grinning(CAT))
    awning = group(rect(x, -240, 66, 104, (c.ROSE, c.WHITE)[index % 2], 32)
                   for index, x in enumerate(range(-231, 231, 66)))
    counter = rect(-260, 138, 520, 90, c.WOOD) + rect(-260, 126, 520, 24, c.tint(c.WOOD, 0.3))
    wares = (group(present(c.SKY), at=(-158, 78), scale=0.85)
             + group(group(coin(26), at=place) for place in ((160, 62), (136, 100), (184, 100))))
    return c.LEMON, group(cat, at=(0, 4), scale=0.82) + awning + counter + wares


def _offer(name, frame, scene, height=WORDED_HEIGHT, words=""):
    sky, things = scene
    window = clip(rounded_outline(-SCENE_WIDTH / 2, -height / 2, SCENE_WIDTH, height, 30),
                  box(SCENE_WIDTH, height, sky, stroke=None), rays(340), things)
    picture = inked(f"nt_csb/{name}.png", SCENE_WIDTH + 8, height + 8,
                    window + box(SCENE_WIDTH, height, None, 30), weight=4.5)
    return Layout(f"nt_csb/kanshipin_{name}.csb", dialog(
        panel_picture(f"nt_csb/{name}_board.png", *BOARD, frame),
        sprite(picture, at=(CENTRE_X, SCENE_TOP - height / 2)),
        caption("info", 32, SCENE_WIDTH, words, at=(CENTRE_X, 496)),
        sprite(WATCH, "kan", at=(CENTRE_X, 372))))


def resources():
    yield _offer("nengzuowujiasu", c.LIME, _crops(), words="快快长大\nGrow faster")
    yield _offer("nengliang", c.SKY, _energy())
    yield _offer("shangren", c.ORANGE, _merchant(), WORDLESS_HEIGHT)
