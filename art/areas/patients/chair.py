"""The patient in the dentist's chair: three faces, and the skeletons that keep the gaping one alive."""

from art.kit import palette as c
from art.kit.svg import curve, group, mirrored, rect, rounded_outline, shaded
from art.pipeline import Layout, Skeleton, Timeline, node

from . import body, head
from .cast import CAST
from .cutout import BELOW_SCREEN, SCREEN, Stage

# The open face: its eyes just clear the upper lip of the mouth that is laid over it, which is fixed. The shut
# faces are the same head on the same stage, so that nothing above the mouth moves as it opens or closes.
STAGE = Stage((340, 738), 2.3, 5.5)
SKELETON = Stage((0, 0), STAGE.scale, STAGE.weight)
BODY_SCALE = 1.5
OPEN_MOUTH = {"at": (340, 474), "size": (490, 400), "anchor": (0.5, 0.5)}
CLOSED_MOUTH = {"at": (0, 84), "size": (182, 134), "anchor": (0.5, 0.5)}  # in head units, y down
NOSE_LIFT = 8  # clears the upper lip, which the smaller head brings nearer the eyes
CHEEK_SHIFT = (-4, -3)  # out of the way of the open mouth's rim

# The shut mouth sits at the top of the open one, where the guide arrow points up at it, and the jaw is the
# gaping head's down to just below it: opening, the jaw drops and nothing else moves.
MOUTH_DROP = 5
# Two thirds down the gaping cheek is just below the shut mouth.
SHUT_SKULL = head.gaping_skull_with_jaw(cheek_share=0.66, reach=0.7, handle=(60, 114), chin=114)
BODY_DROP = 12  # the neck under the shut jaw, which is longer than a standing head's
FLAP_TURNS = {"tuzi": 70}  # the rabbit lays its ears out to the sides; upright, they would be cut off

LEATHER = "#86D9D0"
SEAM = "#5FBDB9"


def _chair():
    """A padded back and a headrest, which run off the bottom of the screen."""
    def cushion(x, y, w, h, radius, colour, *details):
        outline = rounded_outline(x, y, w, h, radius)
        return shaded(outline, colour, *details, offset=(-5, -5), stroke=SEAM, width=2)

    stitches = curve(rounded_outline(-119, 79, 238, 300, 50), c.tint(LEATHER), 1.6, stroke_dasharray="5 5")
    return (rect(-40, 20, 80, 70, c.STEEL, stroke=None)
            + cushion(-130, 68, 260, 300, 60, LEATHER, stitches)
            + cushion(-123, -124, 246, 180, 76, c.tint(LEATHER, 0.2),
                      curve("M-111-56Q-106-100-70-112", c.tint(LEATHER, 0.7), 4))
            + mirrored(cushion(-146, 222, 62, 110, 26, c.tint(LEATHER, 0.2))))


def _path(patient, part):
    return f"m_bingren/{patient.word}/chair_{part}.png"


def _bare_head(patient, gaping=False):
    skull = None if gaping else SHUT_SKULL
    return head.bare_head(patient, gaping, flap_turn=FLAP_TURNS.get(patient.word, 0), skull=skull)


def _placing(patient):
    """Where the features around the mouth sit in the chair, with the mouth open or shut."""
    return head.Placing(patient.nose_lift + NOSE_LIFT, CHEEK_SHIFT, MOUTH_DROP)


def _seated(patient):
    drawing = body.bust(patient, BODY_SCALE, before=body.folded_arms(patient) + body.bib())
    return STAGE.cut(_path(patient, "body"), group(drawing, at=(0, BODY_DROP)), above=BELOW_SCREEN).sprite()


def _figure(patient):
    closed = STAGE.cut(_path(patient, "head"), _bare_head(patient))
    lids = STAGE.cut(_path(patient, "lids"), head.eyelids(patient))
    tap_area = {**CLOSED_MOUTH, "at": STAGE.point(*CLOSED_MOUTH["at"]),
                "size": tuple(length * STAGE.scale for length in CLOSED_MOUTH["size"])}

    def face(name, features, **options):
        return node(name, **options).add(
            node("dianji", **tap_area), closed.sprite(), STAGE.sprite(_path(patient, name), features),
            lids.sprite("yanpi", visible=False))

    placing = _placing(patient)
    gaping = node("dazui").add(
        STAGE.sprite(_path(patient, "dazui"), _bare_head(patient, gaping=True)),
        node("ren_zui", at=STAGE.origin), node("ren", at=STAGE.origin), node("zui", **OPEN_MOUTH))
    return node(size=SCREEN).add(
        STAGE.cut("m_bingren/chair.png", _chair(), above=BELOW_SCREEN).sprite(), _seated(patient),
        face("xiaozui", head.aching(patient, placing)), face("xiaozui_xiao", head.grinning(patient, placing)),
        gaping)


def _pair(name, drawing, pivot):
    """The left and right sprites of a feature that is drawn on the left."""
    return [SKELETON.cut(f"{name}{side}", group(drawing, scale=(-side, 1)))
            .sprite(pivot=SKELETON.point(-side * pivot[0], pivot[1])) for side in (-1, 1)]


def _eyes(patient):
    """Glances at the tools, at the player and to each side, with a blink now and then."""
    iris = SKELETON.cut("iris", head.iris(patient))
    irises = [node(at=SKELETON.point(*head.iris_place(side))).add(iris.sprite()) for side in (-1, 1)]
    lids = SKELETON.sprite("lids", head.eyelids(patient), visible=False)
    brows = _pair("brow", head.brow(patient, worried=True), head.BROW)
    timeline = Timeline(420)
    glances = {0: (0, 0), 50: (0, 0), 62: (0, -9), 120: (0, -9), 132: (-9, -4), 180: (-9, -4), 196: (9, -4),
               250: (9, -4), 262: (0, 0), 420: (0, 0)}
    for each in irises:
        timeline.offset(each, glances, ease="smooth")
    for each in brows:
        timeline.offset(each, {0: (0, 0), 50: (0, 0), 66: (0, 9), 130: (0, 9), 160: (0, 0), 290: (0, 0),
                               298: (0, -4), 330: (0, 0)}, ease="smooth")
    timeline.visible(lids, {0: False, 140: True, 147: False, 294: True, 301: False, 312: True, 318: False})
    root = node().add(SKELETON.sprite("whites", mirrored(head.eyeball())), *irises,
                      SKELETON.sprite("rims", mirrored(head.eye_rim(patient))), lids, *brows)
    return Skeleton(f"yayi_{patient.word}_yan", root, timeline)


def _mouth(patient):
    """What moves around the open mouth as the patient breathes: cheeks, nose and whiskers."""
    placing = _placing(patient)
    nose = SKELETON.sprite("nose", head.lifted_nose(patient, placing.nose_lift))
    cheeks = _pair("cheek", group(head.cheek(), at=placing.cheek_shift), head.CHEEK)
    whiskers = _pair("whiskers", patient.whiskers, (-88, 36)) if patient.whiskers else []
    timeline = Timeline(150).offset(nose, {0: (0, 0), 75: (0, 4), 150: (0, 0)}, ease="smooth")
    for each in cheeks:
        timeline.scale(each, {0: 1, 75: 1.1, 150: 1}, ease="smooth")
    for each, turn in zip(whiskers, (7, -7)):
        timeline.rotation(each, {0: 0, 60: 0, 68: turn, 76: 0, 84: turn, 96: 0}, ease="smooth")
    return Skeleton(f"yayi_{patient.word}_zui", node().add(*cheeks, *whiskers, nose), timeline)


def resources():
    for patient in CAST:
        yield Layout(f"m_csb/zhiliao_renwu{patient.number}.csb", _figure(patient))
        yield _eyes(patient)
        yield _mouth(patient)
