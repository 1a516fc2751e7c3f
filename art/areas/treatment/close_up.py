"""Close-ups: a magnifier's frame round a piece of the lower jaw, or round the tongue.

Drawings here have their origin in the middle of the lens and y down; positions are the layout's, y up.
"""

from art.areas.treatment.meters import gauge, progress_bar
from art.areas.treatment.scene import scene
from art.areas.treatment.tools import catalogue as tools, hand_tools
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.svg import circle, clip, curve, ellipse, glow, group, mirrored, oval_outline, path, shaded
from art.pipeline import node, sprite

CENTRE = (340, 610)
RADIUS = 294
METER = (340, 936)  # on the frame, and below the coin panel when the banner lifts the scene
BAR = (340, 842)  # inside it, near the work
UNDER_TOOTH = (340, 366)  # for a meter that shows with the forceps; above them the coin panel may cover it
TOOTH_CENTRE = (340, 590)
CROWN = (340, 680)  # the middle of the tooth's biting part
GUM = (340, 440)

_LENS = oval_outline(0, 0, RADIUS, RADIUS)
_TOOTH = ("M-138-70C-156-196-56-196 0-164C56-196 156-196 138-70C130 0 116 50 106 110C98 186 44 196 34 140"
          "C28 104-28 104-34 140C-44 196-98 186-106 110C-116 50-130 0-138-70Z")
_TOOTH_SIZE = (296, 372)
_HOLE_SIZE = (160, 124)
_DROP_SIZE = (240, 280)  # takes a drill or the forceps once their tip is on the hole, wherever the finger is
_RUBBING_HINT = (500, 590)  # a pivot that puts the arrow on the right, as in the whole mouth
_BESIDE_CROWN = (386, 770)
_GUM_LINES = {
    "tooth": "M-310 84Q-226 136-136 74Q0 160 136 74Q226 136 310 84",
    "gap": "M-310 96Q-150 196 0 122Q150 196 310 96",
    "swollen": "M-310-30Q-230 0-136-64Q0 10 136-64Q230 0 310-30",
}


def picture(name, size, *parts):
    """A picture for a close-up, drawn round the origin."""
    return centred(f"m_zhenliao/da/{name}.png", *size, *parts)


def thing(name, file, size, drawing, at, **common):
    """A sprite of a drawing made round the origin."""
    return sprite(picture(file, size, drawing), name, at=at, **common)


def big_tooth(*details, fill=c.WHITE):
    """A molar with its roots, 296 x 372 round the origin. Details are cut to its shape."""
    shine = curve("M-112-122Q-118-70-104-20", c.ICE if fill == c.WHITE else c.tint(fill), 13)
    groove = curve("M-34-150Q0-130 34-150", c.STEEL if fill == c.WHITE else c.shade(fill), 5)
    shadow = c.ENAMEL_SHADE if fill == c.WHITE else None
    return shaded(_TOOTH, fill, shine, groove, *details, shadow=shadow, offset=(-26, -4))


def _lens_layer(file, *parts, top=-RADIUS):
    """A sprite of what lies inside the lens from a height downwards."""
    height = RADIUS - top
    body = group(clip(_LENS, *parts), at=(0, -top - height / 2))
    return sprite(picture(file, (2 * RADIUS, height), body), at=(CENTRE[0], CENTRE[1] - top - height / 2))


def _cavity():
    return path(_LENS, "#8A2F52", None) + glow(0, -20, 270, c.MOUTH, 0.9, 0.4)


def _gum(kind):
    edge = _GUM_LINES[kind]
    shine = (curve("M-130 222Q-90 236-40 238", c.WHITE, 12, opacity=0.4)
             + circle(-10, 239, 6, c.WHITE, None, opacity=0.4))
    collar = curve(edge, c.shade(c.GUM, 0.09), 40)
    return _lens_layer(f"yayin_{kind}", shaded(f"{edge}V320H-310Z", c.GUM, collar, shine, offset=(-20, -30)),
                       top=-70 if kind == "swollen" else 66)


def _tongue():
    buds = mirrored(ellipse(x, y, 9, 6, c.shade(c.TONGUE, 0.12), None)
                    for x, y in ((60, 0), (130, 40), (84, 96), (180, 120), (50, 190), (130, 200)))
    uvula = shaded("M-50-300C-24-240-44-176 0-176S24-240 50-300Z", "#D9607A", stroke=None)
    body = shaded("M-290 300C-330-60-130-150 0-96C130-150 330-60 290 300Z", c.TONGUE, buds,
                  curve("M0-92V150", c.shade(c.TONGUE, 0.2), 7),
                  curve("M-196-6Q-160-66-96-78", c.WHITE, 12, opacity=0.35), offset=(-26, 0))
    return uvula + body


def _neighbours(x, y, scale):
    return group(group(big_tooth(), at=(side * x, y), scale=scale) for side in (-1, 1))


_BACKDROPS = {
    "tooth": _neighbours(284, 44, 0.9),
    "gap": _neighbours(158, 50, 1),
    "swollen": _neighbours(272, -76, 0.9) + group(big_tooth(), at=(0, -84), scale=0.94),
    "tongue": _tongue(),
}
_FRAME = picture("fangdajing", (648, 648), circle(0, 0, 306, None, c.INK, 33),
                 circle(0, 0, 306, None, c.GOLD, 23), circle(0, 0, 298, None, c.mix(c.GOLD, c.AMBER, 0.6), 7),
                 curve("M-284-122A309 309 0 0 1-150-270M-126-282A309 309 0 0 1-104-291", c.WHITE, 7,
                       opacity=0.75),
                 curve("M-250-96A268 268 0 0 1-160-215", c.WHITE, 14, opacity=0.16))


def close_up(path_name, kind, behind=(), front=()):
    """The layout of a close-up. behind are nodes that stand in the gum; front are nodes over everything.

    The kinds: "tooth" leaves the middle tooth's place free, "gap" shows two teeth with a gap at x 340,
    "swollen" shows teeth above a high gum, and "tongue" has no gum.
    """
    gum = [_gum(kind)] if kind in _GUM_LINES else []
    return scene(path_name, _lens_layer(f"beijing_{kind}", _cavity(), _BACKDROPS[kind]), *behind, *gum,
                 sprite(_FRAME, "kuang", at=CENTRE), *front)


def tooth(name="yachi", *children, file="ya", drawing=None, **common):
    """The middle tooth, for behind. Place its children with on_tooth()."""
    return thing(name, file, _TOOTH_SIZE, drawing or big_tooth(), TOOTH_CENTRE, children=children, **common)


def ghost_tooth():
    """The dotted outline of a middle tooth that is missing, for behind."""
    ghost = path(_TOOTH, c.WHITE, c.PINK, 6, fill_opacity=0.1, stroke_dasharray="12 18")
    return tooth("", file="ya_xuxian", drawing=ghost)


def on_tooth(position):
    """A position of the layout as one inside the middle tooth."""
    return tuple(along - middle + side / 2
                 for along, middle, side in zip(position, TOOTH_CENTRE, _TOOTH_SIZE))


def drilled_tooth(file, *marks):
    """The tooth "yachi" with marks on its crown, the drilled hole "heise" and the crack "liehen"."""
    hole = shaded(oval_outline(0, 0, 76, 58), c.shade(c.DECAY, 0.35), shadow=c.shade(c.DECAY, 0.7),
                  offset=(0, 14))
    zigzag = "M4-84L-16-48L18-16L-10 22L10 54L0 84M18-16L52-26L66-6M-16-48L-52-38M-10 22L-44 38"
    crack = group(curve(zigzag, c.STEEL, 8), at=(4, 2)) + curve(zigzag, width=6)
    # The marks are a child, since the tooth's own picture is also that of the new tooth.
    return tooth("yachi", thing("", file, _HOLE_SIZE, group(*marks), on_tooth(CROWN)),
                 thing("liehen", "liehen", (150, 184), crack, on_tooth((340, 574)), visible=False),
                 thing("heise", "heise", _DROP_SIZE, hole, on_tooth(CROWN), opacity=1))


def filling():
    """The node "tianchong", which covers the drilled hole."""
    plug = shaded(oval_outline(0, 0, 80, 62), c.WHITE, curve("M-52-12Q-42-36-14-42", c.ICE, 9), shadow=c.ICE,
                  stroke=c.ENAMEL_SHADE)
    return thing("tianchong", "tianchong", (168, 132), plug, CROWN, opacity=1)


def drills():
    """The nodes "damoqi1" and "damoqi2", their tips on the crown."""
    return [drill.placed(f"damoqi{tag}", CROWN, tag=tag, opacity=1)
            for tag, drill in enumerate(tools.DRILLS_PLACED, 1)]


def forceps():
    """The node "qianzi", which grips the crown and rocks about it. Its first two children are its halves."""
    half = tools.FORCEPS_HALF
    left = half.placed("zuo", (0, 0), flip_x=True)
    # The ring and the sparkle go to the first half's anchor, so that lies on the crown.
    left.anchor = (0.5 + left.at[0] / half.size[0], 0.5 - left.at[1] / half.size[1])
    left.at = (0, 0)
    hinge = thing("", "qianzi_zhou", (48, 48), group(hand_tools.forceps_hinge(), scale=half.zoom),
                  (0, hand_tools.HINGE * half.zoom))
    return node("qianzi", at=CROWN, opacity=1).add(left, half.placed("you", (0, 0)), hinge)


def rubbing_bar():
    """The progress bar of a tool that rubs up and down on the gum."""
    return progress_bar(at=BAR, pivot=_RUBBING_HINT, visible=False)


def dish():
    """The node "panzi", where it stops after sliding in."""
    return sprite(tools.DISH.picture, "panzi", at=(185, 330))


def drilling(path_name, drilled, *extras):
    """The layout of a close-up whose tooth is drilled, and then filled or pulled."""
    # The hint to rock lies across the tooth, so a finger that follows it has to take the forceps too.
    grip = node(size=(440, 480), anchor=(0.5, 0.5), at=(0, 70))
    meters = gauge(METER), progress_bar(at=UNDER_TOOTH, pivot=_BESIDE_CROWN)
    return close_up(path_name, "tooth", behind=[drilled],
                    front=[filling(), *extras, *drills(), forceps().add(grip), *meters])
