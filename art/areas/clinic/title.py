"""The title screen: the clinic on its hill, the patients waving, the name flying in and the start button."""

from art.areas.clinic.faces import happy_head
from art.areas.clinic.furniture import PASTELS, block, cushion
from art.areas.patients import body, head
from art.areas.patients.cast import CAT, CHILD, COW, DOG, MODEL, OFFICE_WORKER, OLD_MAN, RABBIT
from art.areas.patients.cutout import Stage
from art.kit import icons, palette as c
from art.kit.layouts import CENTRE, CENTRE_X, HEIGHT, WIDTH, centred, screen
from art.kit.logo import mascot, wordmark
from art.kit.shapes import bubble, cloud, ground_shadow, heart, rays, sparkle
from art.kit.svg import (around, box, circle, clip, curve, ellipse, fade, glow, group, line, mirrored, path,
                         rounded_outline, text)
from art.kit.widgets import pill_button, ribbon
from art.pipeline import Layout, Picture, Timeline, node, sprite

TITLE_AT = (CENTRE_X, 978)
START_AT = (CENTRE_X, 196)
CLINIC_AT = (CENTRE_X, 486)
LOOP = 480  # frames
LANDING, POP_END = 40, 60  # the frames at which the title has landed and the button has grown

ROOF = ("M-190-276H190Q204-276 210-264L236-222Q242-206 224-206"
        "H-224Q-242-206-236-222L-210-264Q-204-276-190-276Z")

PATIENT_SCALE = 0.58
LINE_UP = ((DOG, 92, 338), (RABBIT, 596, 338), (MODEL, 214, 306), (CAT, 472, 306), (CHILD, 342, 290))


def _tree(x, y, scale, colour):
    crown = group(circle(cx, cy, r, colour, None)
                  for cx, cy, r in ((-26, -70, 34), (26, -70, 34), (0, -104, 38)))
    fruit = group(circle(cx, cy, 6, c.PINK, None) for cx, cy in ((-28, -72), (8, -110), (24, -66)))
    return group(line(0, 0, 0, -60, c.WOOD, 16), crown, fruit, at=(x, y), scale=scale)


def _flower(x, y, colour):
    return group(around(5, circle(0, -8, 6, colour, None)), circle(0, 0, 5, c.LEMON, None), at=(x, y))


def _landscape():
    rainbow = group(circle(CENTRE_X, 660, 350 - 22 * band, None, colour, 23)
                    for band, colour in enumerate(PASTELS))
    far, near = c.tint(c.LEAF, 0.35), c.mix(c.tint(c.LIME, 0.4), c.FLOOR_MINT, 0.4)
    flowers = ((60, 980), (130, 1050), (40, 1110), (620, 990), (560, 1070), (650, 1120), (180, 1150),
               (500, 1160))
    return Picture("m_kaichang/landscape.png", WIDTH, HEIGHT, group(
        fade(0, 0, WIDTH, 760, "#8AD8F8", "#E4F8FB"),
        group(rays(900, count=16, opacity=0.16), at=(CENTRE_X, 600)),
        group(rainbow, opacity=0.75), glow(CENTRE_X, 640, 240, opacity=0.7),
        ellipse(70, 730, 300, 150, far, None), ellipse(620, 740, 320, 150, far, None),
        _tree(44, 640, 0.9, c.LEAF), _tree(640, 650, 1, c.LEAF),
        path(f"M0 690Q{CENTRE_X} 590 {WIDTH} 690V{HEIGHT}H0Z", near, None),
        path(f"M0 1010Q{CENTRE_X} 900 {WIDTH} 1010V{HEIGHT}H0Z", c.mix(near, c.LEAF, 0.35), None),
        [_flower(x, y, c.PINK if index % 2 else c.WHITE) for index, (x, y) in enumerate(flowers)]))


def _window(patient, x, y):
    pane = rounded_outline(-50, -48, 100, 96, 22)
    awning = group(path(f"M{left} -64h20v16a10 10 0 0 1-20 0Z", c.WHITE if index % 2 else c.MINT, None)
                   for index, left in enumerate(range(-70, 70, 20)))
    return group(clip(pane, box(100, 96, c.WINDOW_SKY, stroke=None), happy_head(patient, 70, at=(0, 12))),
                 curve(pane, c.WHITE, 8), group(awning, scale=(0.86, 1)),
                 cushion(-60, 42, 120, 15, c.WHITE, 7), at=(x, y))


def _clinic():
    """The house, standing on the origin, with three patients at its upper windows."""
    roof = c.tint(c.ROSE, 0.2)
    tiles = curve("".join(f"M{x} {y}q14 16 28 0" for y, reach in ((-254, 182), (-232, 196))
                          for x in range(-reach, reach, 28)), c.tint(roof, 0.35), 4)
    door = (path("M-48 0V-44A48 44 0 0 1 48-44V0Z", c.tint(c.SKY, 0.3), c.WHITE, 8)
            + line(0, -86, 0, 0, c.WHITE, 5))
    bush = group(circle(x, y, r, c.LEAF, None)
                 for x, y, r in ((-226, -16, 26), (-192, -24, 32), (-158, -14, 24)))
    return (ground_shadow(250, 14) + block(-206, -216, 412, 216, c.CREAM, 10)
            + block(-206, -216, 412, 20, c.SAND)
            + path(ROOF, roof, None) + tiles + door + mirrored(bush)
            + _window(OLD_MAN, -134, -132) + _window(OFFICE_WORKER, 0, -132) + _window(COW, 134, -132))


def _swaying(count, low, high, late=False):
    """Keys that go between two values count times in a loop."""
    values = (high, low) if late else (low, high)
    return {LOOP * step / (2 * count): values[step % 2] for step in range(2 * count + 1)}


def _waving_patient(timeline, index, patient, at):
    stage = Stage((0, body.SOLE_Y * PATIENT_SCALE), PATIENT_SCALE, 3.4)
    folder = f"m_kaichang/{patient.word}"
    trunk = patient.drape + patient.outfit.tail + mirrored(body.leg(patient)) + body.carrying_arm(patient)
    arm = stage.cut(f"{folder}_arm.png", body.waving_arm(patient)).sprite(
        pivot=stage.point(-body.SHOULDER[0], body.SHOULDER[1]))
    figure = node().add(stage.sprite(f"{folder}_limbs.png", trunk), arm, stage.sprite(
        f"{folder}.png", body.torso(patient) + head.bare_head(patient) + head.grinning(patient)))
    late = index % 2 == 1
    timeline.rotation(arm, _swaying(8, -18, 4, late), "smooth").rotation(figure, _swaying(4, -3, 3, late),
                                                                         "smooth")
    timeline.scale(figure, _swaying(8, (1.02, 0.97), (0.99, 1.02), late), "smooth")
    return node(at=at).add(sprite(centred("m_kaichang/shadow.png", 116, 24, ground_shadow(56, 10))), figure)


def _sky(timeline):
    puff = centred("m_kaichang/cloud.png", 160, 84, cloud())
    for index, (x, y, scale) in enumerate(((70, 800, 1), (620, 850, 0.8), (560, 1150, 0.9), (150, 1330, 1))):
        drifting = sprite(puff, at=(x, y), scale=scale, opacity=235)
        timeline.offset(drifting, _swaying(1, (-26, 0), (26, 0), index % 2 == 1), "smooth")
        yield drifting


def _bubbles(timeline):
    soap = centred("m_kaichang/bubble.png", 56, 56, bubble(24))
    for index, (x, y, scale) in enumerate(((40, 560, 0.9), (84, 620, 0.55), (640, 590, 1), (600, 690, 0.6))):
        rising, start = sprite(soap, at=(x, y), scale=scale, opacity=0), 60 * index
        timeline.offset(rising, {start: (0, 0), start + 150: (16, 90), start + 300: (-8, 180)})
        timeline.opacity(rising, {start: 0, start + 40: 255, start + 250: 255, start + 300: 0})
        yield rising


def _scene():
    timeline = Timeline(LOOP)
    clinic = sprite(centred("m_kaichang/clinic.png", 520, 310, group(_clinic(), at=(0, 134))), at=CLINIC_AT,
                    anchor=(0.5, 21 / 310))
    sign = sprite(centred("m_kaichang/mascot.png", 210, 160, mascot()), anchor=(0.5, 0.16),
                  at=(CENTRE_X, CLINIC_AT[1] + 236))
    timeline.rotation(sign, _swaying(4, -5, 5), "smooth")
    patients = [_waving_patient(timeline, index, patient, (x, y))
                for index, (patient, x, y) in enumerate(LINE_UP)]
    return Layout("m_csb/kaichang_anim.csb",
                  screen(*_sky(timeline), clinic, sign, *_bubbles(timeline), *patients), timeline)


def _name(language, subtitle):
    glints = group(group(sparkle(r, c.LEMON, c.WHITE), at=(x, y))
                   for x, y, r in ((-150, -88, 15), (190, -76, 19)))
    return sprite(centred(f"m_kaichang/title_{language}.png", 620, 260,
                          group(wordmark(), at=(0, -24), scale=0.94),
                          group(ribbon(270, subtitle, c.ROSE, 60), at=(0, 78)), glints), language,
                  visible=language == "cn")


def _opening():
    """At rest the title and the button are at scale 0, where the timeline finds them."""
    title = node("title", at=TITLE_AT, scale=0).add(_name("cn", "牙齿小诊所"), _name("en", "Tooth Clinic"))
    button = centred("m_kaichang/start.png", 320, 144, pill_button(c.ORANGE, icons.play(), "开始", 300, 120))
    start = sprite(button, "start", at=START_AT, scale=0)
    timeline = (Timeline(POP_END).offset(title, {0: (0, 640), LANDING: (0, 0)}, "bounce")
                .scale(title, {0: 0, 1: 0.7, LANDING: 1}).scale(start, {LANDING: 0, POP_END: 1}, "back"))
    return Layout("m_csb/kaichang.csb", screen(title, start), timeline)


def _health_badge(file, words, size):
    return centred(file, 170, 64, box(160, 38, c.PAPER, 19, width=3),
                   group(heart(width=8), at=(-58, 0), scale=0.3), text(words, 14, 0, size, c.INK, None))


def resources():
    yield Layout("m_csb/kaichang_bj.csb", screen(sprite(_landscape(), at=CENTRE)))
    yield _scene()
    yield _opening()
    yield _health_badge("common/fcm.png", "健康游戏提示", 17)
    yield _health_badge("common/fcm_en.png", "Healthy play", 18)
