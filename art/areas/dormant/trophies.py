"""The nine trophies, the cabinet they stand in and the presentation of a new one."""

from art.areas.clinic.furniture import block, bunting, cushion, plant, toys
from art.areas.dormant.props import PRIZE_RAYS, inked
from art.kit import palette as c
from art.kit.layouts import CENTRE, CENTRE_X, HEIGHT, WIDTH, centred, screen
from art.kit.logo import toothbrush
from art.kit.shapes import face, heart, sparkles, star, tooth
from art.kit.svg import circle, curve, greyed, group, mirrored, path, rect, rounded_outline, shaded, tube
from art.pipeline import Layout, Picture, sprite

SIZE = (156, 200)
FOOT = 94  # from a trophy's middle down to where it stands
PRESENTED_SCALE = 2
COLUMNS = (166, 340, 514)
SHELVES = (770, 520, 270)  # the heights of their tops
CABINET = (600, 850)
CABINET_Y = 625
FLOOR_Y = 320  # high enough to be under the cabinet however the two layouts are scaled
BRONZE = "#E59A62"


def _plinth(colour, metal):
    stem = shaded("M-9 10H9Q9 42 26 52H-26Q-9 42-9 10Z", metal, offset=(-5, 0))
    return (stem + shaded(rounded_outline(-40, 52, 80, 34, 7), colour, rect(-21, 61, 42, 14, metal, 4, None))
            + shaded(rounded_outline(-48, 80, 96, FOOT - 80, 6), c.shade(colour), offset=(0, -3)))


def _cup(metal, emblem):
    handle = tube("M-42-58C-80-64-74-12-32-8", metal, 8)
    bowl = shaded("M-46-74H46C48-20 32 18 0 18C-32 18-48-20-46-74Z", metal,
                  curve("M-34-54Q-33-26-24-10", c.WHITE, 6, opacity=0.7), offset=(-9, -3))
    return (mirrored(handle) + bowl + rect(-52, -84, 104, 16, c.tint(metal, 0.3), 8)
            + group(emblem, at=(2, -32)))


def _shield():
    outline = "M0-90Q26-72 56-74C60-20 40 10 0 28C-40 10-60-20-56-74Q-26-72 0-90Z"
    return (shaded(outline, c.GOLD) + group(shaded(outline, c.SKY), at=(0, -8), scale=0.76)
            + group(tooth(mood="smile"), at=(0, -34), scale=0.52))


def _crossed_brushes():
    return (mirrored(group(toothbrush(), at=(-16, -24), rotate=-26, scale=0.92))
            + circle(0, 6, 22, c.GOLD) + group(star(13, c.WHITE, None), at=(0, 6)))


def _crown():
    points = ((-56, -62), (0, -80), (56, -62))
    return (shaded("M-44 14L-56-58L-24-32L0-74L24-32L56-58L44 14Z", c.GOLD)
            + group(circle(x, y, 10, c.ROSE) for x, y in points) + rect(-50, 4, 100, 20, c.LEMON, 9)
            + path("M0-36L13-20L0-4L-13-20Z", c.SKY) + mirrored(circle(-30, -12, 5, c.WHITE, None)))


def _golden_tooth():
    wing = shaded("M-34-46Q-50-48-64-66Q-78-66-72-44Q-78-30-64-25Q-66-10-50-12Q-44-2-30-8Z", c.WHITE,
                  curve("M-70-43L-56-37M-63-25L-51-26", c.STEEL, 3), shadow=c.ENAMEL_SHADE, offset=(0, -5))
    return (mirrored(wing) + group(tooth(fill=c.GOLD, mood="happy"), at=(0, -38))
            + rect(-42, 6, 84, 16, c.LEMON, 8))


def _trophies():
    """In the order of their ids."""
    designs = (
        (c.MINT, BRONZE, _cup(BRONZE, star(20, c.LEMON))),
        (c.BLUE, c.STEEL, _cup(c.STEEL, group(heart(), scale=0.5))),
        (c.ROSE, c.GOLD, _cup(c.GOLD, group(tooth(), scale=0.42))),
        (c.VIOLET, c.GOLD, group(star(66), group(face(), at=(0, 6), scale=0.85), at=(0, -24))),
        (c.SKY, c.GOLD, group(heart(), group(face(), at=(0, 1), scale=0.65), at=(0, -32), scale=1.55)),
        (c.ORANGE, c.GOLD, _crossed_brushes()),
        (c.NAVY, c.GOLD, _shield()),
        (c.RED, c.GOLD, _crown()),
        (c.VIOLET, c.GOLD, _golden_tooth()),
    )
    return [_plinth(colour, metal) + top for colour, metal, top in designs]


def _room():
    stripes = group(block(x, 0, 34, HEIGHT, c.shade(c.WALL_PEACH, 0.025)) for x in range(17, WIDTH, 68))
    floor = HEIGHT - FLOOR_Y
    return Picture("trophy/room.png", WIDTH, HEIGHT, group(
        block(0, 0, WIDTH, HEIGHT, c.WALL_PEACH), stripes, block(0, floor, WIDTH, FLOOR_Y, c.FLOOR_MINT),
        block(0, floor - 18, WIDTH, 20, c.WHITE), group(bunting(WIDTH, 40, 11), at=(0, 24))))


def _cabinet():
    w, h = CABINET

    def shelf(top):
        y = CABINET_Y - top
        return block(-w / 2 + 24, y, w - 48, 46, c.SAND) + cushion(-w / 2 + 8, y - 4, w - 16, 26, c.WOOD, 8)

    feet = mirrored(cushion(-w / 2 + 50, h / 2 - 20, 50, 64, c.shade(c.WOOD, 0.1), 14))
    crest = (circle(0, -h / 2, 46, c.WOOD, None) + group(star(30, c.LEMON, None), at=(0, -h / 2 - 4))
             + sparkles(((-70, 14 - h / 2, 9), (70, 14 - h / 2, 9)), c.CREAM))
    return centred("trophy/cabinet.png", w + 8, h + 100, feet, cushion(-w / 2, -h / 2, w, h, c.WOOD, 40),
                   block(-w / 2 + 24, -h / 2 + 28, w - 48, h - 54, c.CREAM, 22), map(shelf, SHELVES), crest)


def _shelf(trophies):
    places = [(x, top + FOOT) for top in SHELVES for x in COLUMNS]
    floor_things = centred("trophy/floor.png", WIDTH, 200, group(plant(), at=(-258, 84), scale=0.7),
                           group(toys(), at=(176, 60)))
    root = screen(sprite(_cabinet(), at=(CENTRE_X, CABINET_Y)), sprite(floor_things, at=(CENTRE_X, 130)))
    for name, look, opacity in (("jiangbeihui", greyed, 110), ("jiangbei", group, 255)):
        root.add(*(sprite(inked(f"trophy/{name}_{tag}.png", *SIZE, look(trophy)), name, tag=tag, at=place,
                          opacity=opacity) for tag, (trophy, place) in enumerate(zip(trophies, places), 1)))
    return root


def _presentation(trophies):
    size = [side * PRESENTED_SCALE for side in SIZE]
    return screen(sprite(PRIZE_RAYS, "guang", at=CENTRE),
                  *(sprite(inked(f"trophy/large_{tag}.png", *size, trophy, PRESENTED_SCALE, 6), "jiangbei",
                           tag=tag, at=CENTRE) for tag, trophy in enumerate(trophies, 1)))


def resources():
    trophies = _trophies()
    yield Layout("6_bj.csb", screen(sprite(_room(), at=CENTRE)))
    yield Layout("6.csb", _shelf(trophies))
    yield Layout("6_open.csb", _presentation(trophies))
