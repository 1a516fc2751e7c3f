"""The bust of the decoration and show screens: smiling, and zoomed in on the bared teeth."""

from art.pipeline import Layout, node

from . import body, head, wardrobe
from .cast import CAST
from .cutout import BELOW_SCREEN, SCREEN, Stage

FOLDER = "m_bingren/bust"
BODY_SCALE = 1.18

# The game zooms "ziya" and "ya" between this and the origin at full size.
ZOOM = 0.3
ZOOMED_OUT = {"at": (238, 200), "scale": ZOOM}
SMILE_CENTRE = (340, 490)  # in the close-up: as low as the teeth can sit and stay clear of the tray's tools
SMILE_Y = 58  # in head units

# A 3:4 tablet shows the figure at full width, so only its lower 814 units stay in sight over a banner 90 high,
# and the coin panel covers the top 70 of those. The tallest hat, 172 head units above the eyes, ends below that.
SCALE = 1.65
ZOOMED = Stage((SMILE_CENTRE[0], SMILE_CENTRE[1] + SMILE_Y * SCALE / ZOOM), SCALE / ZOOM, 14)
STAGE = Stage(tuple(at + ZOOM * zoomed for at, zoomed in zip(ZOOMED_OUT["at"], ZOOMED.origin)), SCALE, 5.5)
TALLEST_SCREEN = (-4, -4, 684, 1600)


def _bust(patient):
    arms = body.carrying_arm(patient) + body.waving_arm(patient, elbow=(84, 140), wrist=(98, 104))
    return body.bust(patient, BODY_SCALE, patient.outfit.tail + arms) + head.bare_head(patient)


def _figure(patient):
    def path(part):
        return f"m_bingren/{patient.word}/bust_{part}.png"

    bust = STAGE.cut(path("bare"), _bust(patient), above=BELOW_SCREEN)
    tap_area = node("dianji", size=(300, 220), anchor=(0.5, 0.5), at=STAGE.point(0, SMILE_Y))
    smiling = node("xiao").add(tap_area, bust.sprite(), STAGE.sprite(path("smile"), head.smiling(patient)),
                               STAGE.sprite(path("lids"), head.eyelids(patient), "yanpi", visible=False))
    # Only what stays on screen is drawn sharp. The small pictures fill in the rest during the zoom.
    x, y = ZOOMED_OUT["at"]
    surround = node(at=(-x / ZOOM, -y / ZOOM), scale=1 / ZOOM).add(
        bust.sprite(), STAGE.sprite(path("close_up"), head.close_up(patient)))
    sharp = ZOOMED.cut(path("zoomed"), _bust(patient) + head.close_up(patient), TALLEST_SCREEN)
    # The show hides the first child of either face, so that must be no part of the drawing.
    bared = node("ziya", visible=False, **ZOOMED_OUT).add(
        node("dianji"), surround, sharp.sprite(),
        ZOOMED.sprite(path("zoomed_lids"), head.eyelids(patient, head.CLOSE_UP_EYES), "yanpi", visible=False))
    return node(size=SCREEN).add(wardrobe.layer(STAGE, FOLDER, "maozihou", patient), smiling, bared,
                                 *wardrobe.front_layers(STAGE, FOLDER, patient))


def resources():
    for patient in CAST:
        yield Layout(f"m_csb/zhuangshi_renwu{patient.number}.csb", _figure(patient))
