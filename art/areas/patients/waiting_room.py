"""The standing patient, feet on the origin: shuffling in with toothache, and bouncing out cured."""

from art.kit import palette as c
from art.kit.shapes import bolt, ground_shadow, heart, sparkle
from art.kit.svg import curve, group
from art.pipeline import Layout, Timeline, node, sprite

from . import body, head, wardrobe
from .cast import CAST
from .cutout import Stage
from .strokes import spot

SCALE = 1.42
STAGE = Stage((0, body.SOLE_Y * SCALE), SCALE, 4.6)
FOLDER = "m_bingren/standing"
NECK = (0, body.NECK_Y)

STEP = 60  # frames for a step with each foot
HOP = 36

# The groups in which the game looks for each patient's hat and glasses: (behind the head, before it).
# None before the head means directly under the figure.
WARDROBE_GROUPS = {"mote": (None, "toufa"), "gou": (None, "toufa"), "niu": (None, "toufa"),
                   "tuzi": (None, None)}
USUAL_GROUPS = ("toufa1", "toufa2")


class _Puppet:
    """The pieces of one standing patient and the timeline that moves them."""

    def __init__(self, patient, beat, beats):
        self.patient = patient
        self.beat, self.beats = beat, beats
        self.timeline = Timeline(beat * beats)

    def piece(self, name, drawing, pivot=None, **options):
        """A sprite that turns about a point in head units."""
        cutout = STAGE.cut(f"m_bingren/{self.patient.word}/standing_{name}.png", drawing)
        return cutout.sprite(pivot=pivot and STAGE.point(*pivot), **options)

    def cycle(self, *values):
        """Keys that run evenly through the values and back to the first on every beat."""
        count = len(values)
        return {self.beat * step / count: values[step % count] for step in range(count * self.beats + 1)}

    def swing(self, piece, *angles):
        """Turns the piece through the angles on every beat, and returns it."""
        self.timeline.rotation(piece, self.cycle(*angles), ease="smooth")
        return piece

    def legs(self):
        """The left and the right one."""
        return [self.piece(f"leg{index}", group(body.leg(self.patient), scale=(side, 1)),
                           (side * body.HIP[0], body.HIP[1])) for index, side in enumerate((-1, 1))]

    def backing(self, wag):
        """The long hair and the tail, for those who have them."""
        drape, tail = self.patient.drape, self.patient.outfit.tail
        return ([self.piece("drape", drape)] if drape else []) + (
            [self.swing(self.piece("tail", tail, body.TAIL_ROOT), -wag, wag)] if tail else [])

    def trunk(self, arm_swing):
        """The torso over the arm that carries."""
        arm = self.piece("carrying_arm", body.carrying_arm(self.patient), body.SHOULDER)
        return [self.swing(arm, *arm_swing), self.piece("torso", body.torso(self.patient))]

    def head(self, name, features, droop):
        """The face between its ears, which swing outwards through the angles of droop."""
        face = self.piece(name, head.bare_head(self.patient, with_flaps=False) + features)
        flap = self.patient.flap
        if not flap:
            return [face]
        ears = [self.swing(self.piece(f"flap{index}", group(flap.drawing, scale=(side, 1)),
                                      (side * flap.root[0], flap.root[1])),
                           *(-side * angle for angle in droop))
                for index, side in enumerate((1, -1))]
        return [face, *ears] if flap.in_front else [*ears, face]


def _floor_shadow():
    return STAGE.sprite(f"{FOLDER}/shadow.png", group(ground_shadow(84, 13), at=(0, body.SOLE_Y - 2)))


def _hinged(pivot, *pieces):
    """A node that turns the pieces about a point in head units."""
    x, y = STAGE.point(*pivot)
    return node(at=(x, y)).add(node(at=(-x, -y)).add(*pieces))


def _aching_head(puppet):
    patient, timeline = puppet.patient, puppet.timeline
    sore = spot(-72, 40, 24, 20, c.RED, 0.3)
    lids = puppet.piece("lids", head.eyelids(patient), visible=False)
    tear = STAGE.sprite(f"{FOLDER}/tear.png", head.tear())
    timeline.visible(lids, {0: False, 100: True, 116: False})
    timeline.offset(tear, {0: (0, 0), 30: (0, 0), 110: (8, -44), 180: (8, -44)}, ease="in")
    timeline.opacity(tear, {0: 0, 20: 255, 95: 255, 110: 0})
    pieces = puppet.head("aching", sore + head.aching(patient), (5, 10))
    return puppet.swing(_hinged(NECK, *pieces, lids, tear), -6, -2)


def _twinges(puppet):
    drawing = (group(bolt(width=5), at=(-138, 26), rotate=-62, scale=0.55)
               + curve("M-126 56L-144 60M-122 72L-134 84", c.RED, 4))
    twinges = STAGE.cut(f"{FOLDER}/twinges.png", drawing).sprite(pivot=STAGE.point(-100, 50))
    puppet.timeline.scale(twinges, puppet.cycle(0.85, 1.1, 0.85, 1.1), ease="smooth")
    return twinges


def _arriving(patient):
    puppet = _Puppet(patient, STEP, 3)
    legs, rest, lifted = puppet.legs(), (0, 0), (0, 11)
    puppet.timeline.offset(legs[0], puppet.cycle(rest, lifted, rest, rest), ease="smooth")
    puppet.timeline.offset(legs[1], puppet.cycle(rest, rest, rest, lifted), ease="smooth")
    arm = puppet.piece("nursing_arm", body.nursing_arm(patient), (-body.SHOULDER[0], body.SHOULDER[1]))
    figure = node("ren").add(*puppet.backing(4), *legs, *puppet.trunk((0, -4)), _aching_head(puppet),
                             puppet.swing(arm, 0, 4), _twinges(puppet))
    puppet.swing(figure, 0, 1.2, 0, -1.2)
    tap_area = node("dianji", size=(320, 520), anchor=(0.5, 0))
    return Layout(f"m_csb/xuanze_{patient.number}_tongku_animate.csb",
                  node().add(tap_area, _floor_shadow(), figure), puppet.timeline)


def _worn(patient):
    """The nodes that hold the hats and glasses: (behind the body, over the face)."""
    back_name, front_name = WARDROBE_GROUPS.get(patient.word, USUAL_GROUPS)
    back = [node(back_name).add(wardrobe.layer(STAGE, FOLDER, "maozihou", patient))] if back_name else []
    front = wardrobe.front_layers(STAGE, FOLDER, patient)
    if front_name:
        front = [node(front_name).add(*front)]
    if patient.word == "laoren":
        # Without a hat the game hides his whole front group, so his glasses have a second home.
        front.append(node("toufa_maozimei").add(wardrobe.layer(STAGE, FOLDER, "yanjing", patient)))
    return back, front


def _cheers(puppet):
    """Hearts and glints that twinkle around the head."""
    love = STAGE.cut(f"{FOLDER}/heart.png", group(heart(), scale=0.36))
    glint = STAGE.cut(f"{FOLDER}/glint.png", sparkle(15, c.LEMON, c.INK, 5))
    places = ((love, 146, 30), (glint, -150, -20), (glint, 138, 100), (love, -128, 150))
    for index, (cutout, x, y) in enumerate(places):
        twinkle = sprite(cutout.picture, at=STAGE.point(x, y))
        sizes = (1.1, 0.6) if index % 2 else (0.6, 1.1)
        puppet.timeline.scale(twinkle, puppet.cycle(*sizes), ease="smooth")
        yield twinkle


def _leaving(patient):
    puppet = _Puppet(patient, HOP, 2)
    legs = [puppet.swing(leg, 0, kick) for leg, kick in zip(puppet.legs(), (16, -16))]
    arm = puppet.piece("waving_arm", body.waving_arm(patient), (-body.SHOULDER[0], body.SHOULDER[1]))
    back, front = _worn(patient)
    face = puppet.head("grinning", head.grinning(patient), (6, -5))
    figure = node("ren").add(*back, *puppet.backing(12), *legs, puppet.swing(arm, -16, 0),
                             *puppet.trunk((0, -22)), *face, *front)
    shadow, timeline = _floor_shadow(), puppet.timeline
    hop = puppet.cycle((0, 0), (0, 40))
    timeline.position(figure, hop, ease={frame: "out" if y else "in" for frame, (_, y) in hop.items()})
    timeline.scale(figure, puppet.cycle((1.05, 0.94), (0.98, 1.03), 1, (0.99, 1.02)), ease="smooth")
    timeline.rotation(figure, {0: 0, HOP / 2: -4, HOP: 0, HOP * 1.5: 4, HOP * 2: 0}, ease="smooth")
    timeline.scale(shadow, puppet.cycle(1, 0.75), ease="smooth")
    return Layout(f"m_csb/xuanze_{patient.number}_kaixin_animate.csb",
                  node().add(shadow, figure, *_cheers(puppet)), timeline)


def resources():
    for patient in CAST:
        yield _arriving(patient)
        yield _leaving(patient)
