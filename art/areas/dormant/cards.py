"""The twelve collector's cards, their album and the presentation of a new one."""

from art.areas.dormant.props import PRIZE_RAYS, inked
from art.areas.patients import body, head
from art.areas.patients.cast import CAST
from art.areas.patients.hats import HATS
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE, CENTRE_X, centred, dialog, panel_picture, screen
from art.kit.logo import mascot
from art.kit.shapes import bubble, cloud, germ, heart, rays, sparkle, sparkles, star, tooth
from art.kit.svg import box, circle, clip, curve, group, mirrored, path, rounded_outline, shaded, text, tube
from art.kit.widgets import ribbon
from art.pipeline import Layout, node, sprite

WIDTH, HEIGHT = 250, 320
BORDER = 17
SLOT_SCALE = 0.64
COLUMNS = (160, 340, 520)
ROWS = (860, 642, 424, 206)
PAGE = (620, 990)
PAGE_AT = (CENTRE_X, 556)
FRAMES = (c.SKY, c.ROSE, c.MINT, c.ORANGE, c.VIOLET, c.RED, c.LIME, c.BLUE, *[c.GOLD] * 4)
HAT_OF_PATIENT = (0, 2, 5, 1, 7, 4, None, 6)  # the rabbit's ears are hat enough


def _patient(patient, hat_index):
    hat = "" if hat_index is None else group(HATS[hat_index].crown, HATS[hat_index].trim,
                                             at=(0, patient.hat_drop))
    figure = (body.bust(patient, 1.1, before=body.folded_arms(patient)) + head.bare_head(patient)
              + head.grinning(patient) + hat)
    return patient.backdrop, group(figure, at=(0, 22), scale=0.74)


def _brushing_tooth():
    return c.AQUA, group(mascot(), at=(-12, 10), scale=1.18)


def _tooth_fairy():
    wing = shaded("M-30-6C-60-70-108-50-88-14C-106 4-76 40-30 14Z", c.tint(c.AQUA),
                  curve("M-44-6Q-62-28-80-32M-44 6Q-60 12-74 8", c.WHITE, 4))
    wand = tube("M36 16L62-44", c.ROSE, 6) + group(star(20), at=(65, -52), rotate=20)
    crown = path("M-22-46L-27-74L-12-62L0-80L12-62L27-74L22-46Q0-40-22-46Z", c.GOLD)
    return c.VIOLET, (group(cloud(), at=(0, 118), scale=1.7)
                      + group(mirrored(wing), wand, tooth(mood="happy"), crown, at=(0, 8), scale=1.1))


def _super_tooth():
    cape = shaded("M-36-22C-70 0-78 40-74 68Q-40 54-20 72Q4 56 26 72Q50 54 76 66C76 36 68 0 36-22Z", c.RED)
    arms = mirrored(tube("M-38 0Q-62 0-64-24", c.WHITE, 9), circle(-64, -30, 11, c.WHITE))
    return c.BLUE, group(cape, arms, tooth(group(star(11), at=(0, -38)), mood="happy"), scale=1.25)


def _washed_germs():
    foam = group(group(bubble(r), at=(x, y))
                 for x, y, r in ((62, -92, 22), (80, -48, 12), (-70, 62, 24), (-34, 98, 14)))
    return c.PINK, (group(germ(c.LIME), at=(-22, -42), rotate=-10, scale=1.1)
                    + group(germ(c.VIOLET, dizzy=True), at=(42, 66), rotate=14, scale=0.85) + foam)


def _card(frame, backdrop, *scene):
    """The frame with a scene in its window."""
    w, h = WIDTH - 2 * BORDER, HEIGHT - 2 * BORDER
    window = clip(rounded_outline(-w / 2, -h / 2, w, h, 18), box(w, h, backdrop, stroke=None), *scene)
    edge = rounded_outline(3 - WIDTH / 2, 3 - HEIGHT / 2, WIDTH - 6, HEIGHT - 6, 30)
    return shaded(edge, frame, offset=(-4, -5)) + window + box(w, h, None, 18, c.WHITE, 5)


def _face(number, backdrop, figure):
    frame = FRAMES[number - 1]
    glints = sparkles(((-82, -112, 14), (84, -78, 9), (-88, -20, 8)))
    badge = group(circle(0, 0, 26, frame), text(number, 0, 0, 28), at=(-88, 123))
    return _card(frame, backdrop, rays(200, opacity=0.35), glints, figure) + badge


def _back():
    pattern = group(group(sparkle(11, c.tint(c.VIOLET, 0.35)), at=(x + y % 80 / 2, y))
                    for x in range(-110, 111, 40) for y in range(-160, 161, 40))
    return _card(c.shade(c.VIOLET), c.VIOLET, pattern, circle(0, 0, 76, c.tint(c.VIOLET, 0.55), c.WHITE, 5),
                 group(tooth(), at=(0, 4), scale=1.05), group(icons.question(c.GOLD), at=(0, -12), scale=0.8))


def _picture(number, drawing):
    return inked(f"collect/card_{number}.png", WIDTH, HEIGHT, drawing, weight=3.6)


def _album(back):
    fan = group(group(box(40, 54, colour, 8, width=4), sign, at=(turn * 2.2, abs(turn) * 0.3 - 5),
                      rotate=turn)
                for turn, colour, sign in ((-20, c.SKY, star(12, width=3)), (20, c.MINT, star(12, width=3)),
                                           (0, c.WHITE, group(heart(width=9), scale=0.34))))
    title = centred("collect/title.png", 380, 124, ribbon(280, None, c.ROSE, 84), fan,
                    sparkles(((-100, -4, 14), (100, -4, 14))))
    places = [(x, y) for y in ROWS for x in COLUMNS]
    slots = (sprite(back, "card", tag=number, at=place, scale=SLOT_SCALE)
             for number, place in enumerate(places, 1))
    return dialog(panel_picture("collect/album.png", *PAGE, c.MINT), *slots,
                  sprite(title, "title", at=(CENTRE_X, 1040)), at=PAGE_AT)


def resources():
    scenes = [*map(_patient, CAST, HAT_OF_PATIENT), _brushing_tooth(), _washed_germs(), _super_tooth(),
              _tooth_fairy()]
    for number, scene in enumerate(scenes, 1):
        yield _picture(number, _face(number, *scene))
    yield Layout("collect/collection.csb", _album(_picture(0, _back())))
    # The card lies over the trail that is added beside it.
    yield Layout("collect/collect.csb", screen(sprite(PRIZE_RAYS, "guang", at=CENTRE),
                                               node("core", at=CENTRE, scale=1.2, z=1)))
