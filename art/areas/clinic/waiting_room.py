"""The waiting room with its medal wall, the patient's speech bubble and the two album buttons."""

from art.areas.clinic import furniture
from art.areas.clinic.faces import happy_head
from art.areas.clinic.furniture import block
from art.areas.clinic.illness_icons import NEW_BADGE
from art.areas.clinic.medals import MEDAL_COUNT, medal_ghosts, medal_path
from art.areas.patients.cast import CAT, CHILD
from art.kit import palette as c
from art.kit.layouts import CENTRE, CENTRE_X, HEIGHT, WIDTH, area, centred, middle, screen
from art.kit.shapes import bolt, germ, heart, sparkles, speech_bubble, star, tooth
from art.kit.svg import circle, ellipse, group, mirrored, path, rect, text
from art.kit.widgets import panel, round_button
from art.pipeline import Layout, Picture, node, sprite

FEET = (290, 226)
FEET_BELOW_HOLDER = 240
BUBBLE = (536, 718)
BOBBING_REST = 101
FLOOR_TOP = 384
PANELLING = 130

# Low and wide: clear of the patient, and of the coin panel even when a banner lifts the room.
WALL_AT = (CENTRE_X, 916)
WALL_SIZE = (836, 280)
WALL_SCALE = 0.7
WALL_ROWS = (8, 9)
SLOT_PITCH = (86, 110)
MEDAL_SCALE = 0.57


def _wallpaper():
    stripes = group(rect(x, 0, 40, HEIGHT, c.WHITE, stroke=None, opacity=0.3) for x in range(20, WIDTH, 100))
    hearts = group(group(heart(c.tint(c.BLUSH, 0.62), None), at=(x, y + x % 200 // 2), scale=0.2, opacity=0.5)
                   for x in range(90, WIDTH, 100) for y in range(60, HEIGHT, 100))
    flags = (group(furniture.bunting(350, 30, 7), at=(-10, 8))
             + group(furniture.bunting(350, 30, 7), at=(340, 8)))
    return Picture("m_xuanzebingren/wall.png", WIDTH, HEIGHT,
                   block(0, 0, WIDTH, HEIGHT, c.WALL_PEACH) + stripes + hearts + flags)


def _floor():
    """Panelling and floor. They go with the furniture, since the wall is fitted to the screen differently."""
    w, h = 16, PANELLING + FLOOR_TOP
    bands = ((0, "#FFF6EA"), (12, "#FFDDC2"), (PANELLING - 26, c.WHITE),
             (PANELLING, c.shade(c.FLOOR_MINT, 0.05)), (PANELLING + 10, c.FLOOR_MINT))
    picture = Picture("m_xuanzebingren/floor.png", w, h,
                      group(block(0, y, w, h, colour) for y, colour in bands))
    return sprite(picture, anchor=(0.5, 0), at=(CENTRE_X, 0), scale=(4 * WIDTH / w, 1))


def _furnishings():
    rug = (ellipse(0, 0, 270, 72, "#9FD8CB", None) + ellipse(0, 0, 240, 58, None, c.WHITE, 5, opacity=0.6,
                                                             stroke_dasharray="14 14")
           + ellipse(0, 0, 200, 44, "#AEE0D4", None))
    things = (
        ("window", 256, 276, furniture.window(), 0, (80, 674)),
        ("clock", 100, 100, furniture.clock(), 0, (590, 1066)),
        ("poster", 116, 142, furniture.poster(c.MINT), 0, (560, 1290)),
        ("rug", 548, 150, rug, 0, (FEET[0] + 10, FEET[1] + 4)),
        ("sofa", 324, 216, furniture.sofa(), 92, (590, 440)),
        ("plant", 190, 262, furniture.plant(), 118, (66, 458)),
        ("toys", 176, 104, furniture.toys(), 40, (592, 262)),
    )
    return [sprite(centred(f"m_xuanzebingren/{name}.png", w, h, group(drawing, at=(0, drop))), at=at)
            for name, w, h, drawing, drop, at in things]


def _slot_places():
    """From the wall's middle, y down, in order of achievement."""
    across, down = SLOT_PITCH
    return [((column - (count - 1) / 2) * across, (row - 0.5) * down + 2)
            for row, count in enumerate(WALL_ROWS) for column in range(count)]


def _medal_wall():
    places = _slot_places()
    assert len(places) == MEDAL_COUNT
    ghosts = group(group(ghost, at=place, scale=MEDAL_SCALE) for ghost, place in zip(medal_ghosts(), places))
    w, h = WALL_SIZE
    board = centred("m_xuanzebingren/medal_wall.png", w + 20, h + 20, panel(w, h, c.WOOD, c.CREAM, 38, 20),
                    ghosts)
    glints = centred("m_xuanzebingren/medal_glints.png", 140, 140,
                     sparkles(((-44, -34, 20), (46, -14, 15), (-36, 42, 12), (38, 44, 19)), c.WHITE, c.AMBER))
    slots = (node(tag=achievement, at=middle(board, x, -y)).add(
        sprite(medal_path(achievement), "jiangbei", scale=MEDAL_SCALE, visible=False),
        sprite(glints, "guang", visible=False)) for achievement, (x, y) in enumerate(places, 1))
    return sprite(board, "chengjiu", at=WALL_AT, scale=WALL_SCALE).add(*slots)


def _speech_bubble():
    swollen = ellipse(32, -40, 24, 20, c.BLUSH, None, opacity=0.6)
    return centred("m_xuanzebingren/toothache.png", 220, 216, speech_bubble(190, 150, (-84, 98), radius=68),
                   group(tooth(swollen, mood="ouch"), at=(0, 2), rotate=-6),
                   mirrored(group(bolt(), at=(69, -10), scale=0.66, rotate=14)))


def _new_patient_sign(file, lines):
    words = group(text(word, 0, 4 + 38 * (row - (len(lines) - 1) / 2), 42 if len(lines) == 1 else 34)
                  for row, word in enumerate(lines))
    return centred(file, 220, 220, star(104, c.GOLD, points=12, inner=0.8), circle(0, 0, 72, c.ROSE, c.WHITE),
                   words, sparkles(((-40, -48, 13), (42, 50, 11))))


def _room():
    (feet_x, feet_y), (bubble_x, bubble_y) = FEET, BUBBLE
    return screen(
        _floor(), *_furnishings(), _medal_wall(), node("renwu", at=(feet_x, feet_y + FEET_BELOW_HOLDER)),
        node("renwu_p", at=(0, BOBBING_REST)).add(
            sprite(_speech_bubble(), "paopao", at=(bubble_x, bubble_y - BOBBING_REST))),
        # A little to the left of the bubble's middle, which keeps the tutorial's speech box on screen.
        area("xinshou_tishi", 150, 150, at=(bubble_x - 24, bubble_y)),
        sprite(_new_patient_sign("m_xuanzebingren/xinbingren.png", ("新病人",)), "new", at=(112, 760),
               visible=False))


def _album_button(name, colour, icon, label, at):
    picture = centred(f"m_xuanzebingren/{name}.png", 152, 168, round_button(colour, icon, 136, label))
    return sprite(picture, name,
                  at=at).add(sprite(NEW_BADGE, "new", at=middle(picture, 54, 52), visible=False))


def illness_album_button(at):
    """The button that opens the illnesses album: a germ peeping over a book."""
    page = path("M0-2Q-16-12-35-7V24Q-16 19 0 29Z", c.WHITE, width=3.5)
    icon = group(germ(), at=(0, -14), scale=0.44) + group(mirrored(page), at=(0, 10), scale=(0.95, 0.72))
    return _album_button("jibing", c.SKY, icon, "图鉴", at)


def resources():
    yield Layout("m_csb/xuanze_bj.csb", screen(sprite(_wallpaper(), at=CENTRE)))
    yield Layout("m_csb/xuanze.csb", _room())
    yield _new_patient_sign("m_yingwen/xinbingren.png", ("New", "friend"))
    patients = happy_head(CAT, 42, at=(17, -12)) + happy_head(CHILD, 50, at=(-12, 6))
    yield Layout("m_csb/xuanze_btn.csb", screen(_album_button("bingren", c.ROSE, patients, "病人", (168, 104)),
                                                illness_album_button((512, 104))))
