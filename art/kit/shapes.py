"""Things that turn up all over the game. Each is drawn around the origin unless it says otherwise."""

from art.kit import palette as c
from art.kit.svg import (OUTLINE, around, circle, curve, ellipse, group, line, mirrored, oval_outline, path,
                         polar, polygon, rect, shaded, smooth_outline_of)

TOOTH_OUTLINE = ("M-46-20C-50-52-22-58-8-48Q0-44 8-48C22-58 50-52 46-20C44 0 38 10 35 32C32 58 14 58 11 34"
                 "C9 16-9 16-11 34C-14 58-32 58-35 32C-38 10-44 0-46-20Z")
HAND_OUTLINE = ("M-13 14Q-13 0 0 0Q13 0 13 14V50Q30 40 37 56Q53 48 59 66Q77 62 77 82V104Q75 132 54 142H6"
                "Q-14 128-38 90Q-45 72-29 71Q-20 72-13 86Z")

_MOUTHS = {
    "happy": path("M-11 1Q0 5 11 1Q9 15 0 15Q-9 15-11 1Z", c.MOUTH, width=3)
    + ellipse(0, 11, 4.5, 2.5, c.TONGUE, None),
    "smile": curve("M-9 4Q0 13 9 4", width=3.5),
    "sad": curve("M-9 11Q0 2 9 11", width=3.5) + mirrored(line(-25, -21, -13, -25, width=3)),
    "ouch": ellipse(0, 9, 6, 7, c.MOUTH, width=3),
}


def face(mood="happy"):
    """A little face about 64 wide for teeth and things: happy, smile, sad or ouch."""
    if mood == "ouch":
        left_eye = curve("M-23-16L-12-10L-23-5", width=3.5)
    else:
        left_eye = ellipse(-17, -10, 5, 6.5, c.INK, None) + circle(-18.5, -12.5, 2, c.WHITE, None)
    return mirrored(ellipse(-26, 3, 7, 4.5, c.BLUSH, None, opacity=0.7), left_eye) + _MOUTHS[mood]


def tooth(*details, fill=c.WHITE, mood=None, width=OUTLINE):
    """A molar with its roots, 96 x 108. Details are cut to its shape; a mood gives it a face."""
    shadow = c.ENAMEL_SHADE if fill == c.WHITE else None
    body = shaded(TOOTH_OUTLINE, fill, *details, shadow=shadow, offset=(-8, -3), width=width)
    return body + (group(face(mood), at=(0, -11)) if mood else "")


def eye(look=(0, 0), iris=c.IRIS, width=OUTLINE):
    """An open eye, 92 x 104, with its iris moved by look."""
    ball = (ellipse(0, 6, 31, 36, iris, None) + ellipse(0, 8, 19, 23, c.PUPIL, None)
            + ellipse(-12, -9, 11, 12, c.WHITE, None) + circle(12, 22, 5, c.WHITE, None))
    return ellipse(0, 0, 46, 52, c.WHITE, width=width) + group(ball, at=look)


def germ(colour=c.LIME, feelers=7, dizzy=False):
    """A cheeky germ, 134 across with its feelers."""
    feeler = line(0, -40, 0, -54) + circle(0, -57, 7.5, colour, width=4)
    spots = group(circle(x, y, r, c.tint(colour), None)
                  for x, y, r in ((-4, -33, 4), (7, -35, 2.5), (-34, 12, 4)))
    body = around(feelers, feeler, start=20) + shaded(oval_outline(0, 0, 46, 43), colour, spots)
    if dizzy:
        return body + mirrored(curve("M-24-16L-10-2M-10-16L-24-2")) + ellipse(0, 19, 8, 9, c.MOUTH, width=4)
    left_eye = (ellipse(-16, -7, 12, 14, c.WHITE, width=4) + ellipse(-13, -4, 5, 6, c.INK, None)
                + circle(-14.5, -6.5, 1.8, c.WHITE, None) + line(-28, -26, -8, -20))
    grin = path("M-18 14Q0 20 18 14Q14 32 0 32Q-14 32-18 14Z", c.MOUTH, width=4)
    return body + mirrored(left_eye) + grin + mirrored(path("M-12 18L-8 25L-3 19Z", c.WHITE, None))


def sparkle(r=20, fill=c.WHITE, stroke=None, width=3):
    """A four-pointed glint."""
    w = r * 0.15
    return path(f"M0 {-r}Q{w:g} {-w:g} {r} 0Q{w:g} {w:g} 0 {r}Q{-w:g} {w:g} {-r} 0Q{-w:g} {-w:g} 0 {-r}Z",
                fill, stroke, width)


def sparkles(places, fill=c.WHITE, stroke=None):
    """Glints at (x, y, radius) places."""
    return group(group(sparkle(r, fill, stroke), at=(x, y)) for x, y, r in places)


def star(r=40, fill=c.GOLD, stroke=c.INK, width=OUTLINE, points=5, inner=0.54):
    """A chunky star."""
    corners = [polar(r * (inner if step % 2 else 1), step * 180 / points) for step in range(2 * points)]
    return polygon(corners, fill, stroke, width)


def coin(r=40):
    """A gold coin."""
    unit = (shaded(oval_outline(0, 0, 40, 40), c.GOLD, shadow=c.mix(c.GOLD, c.AMBER, 0.6), offset=(-3, -4),
                   width=min(7, max(3, 180 / r)))
            + circle(0, 0, 27, c.LEMON, c.AMBER, 3.5) + sparkle(18, c.AMBER, c.AMBER, 2)
            + curve("M-30-14Q-24-28-11-32", c.WHITE, 4, opacity=0.8))
    return group(unit, scale=r / 40)


def heart(fill=c.ROSE, stroke=c.INK, width=OUTLINE):
    """A heart, 80 x 70."""
    outline = "M0 36C-24 20-40 4-40-13C-40-38-8-42 0-19C8-42 40-38 40-13C40 4 24 20 0 36Z"
    return shaded(outline, fill, curve("M-29-12Q-29-23-19-24", c.WHITE, 5, opacity=0.7), offset=(-5, -5),
                  stroke=stroke, width=width)


def drop(fill=c.AQUA, stroke=c.INK, width=4):
    """A drop, 44 x 62, point up."""
    outline = "M0-32C8-16 22-4 22 9A22 21 0 0 1-22 9C-22-4-8-16 0-32Z"
    return shaded(outline, fill, curve("M-12 6Q-13 15-6 19", c.WHITE, 4, opacity=0.8), offset=(-4, -3),
                  stroke=stroke, width=width)


def bubble(r=24, colour=c.AQUA):
    """A soap bubble."""
    shine = group(curve("M-14-5Q-12-13-4-15", c.WHITE, 4), scale=r / 24)
    return circle(0, 0, r, c.tint(colour, 0.6), colour, max(2, r / 8), fill_opacity=0.6) + shine


def blob_outline(r, lobes=6, depth=0.3, turn=0):
    """The path data of a soft, uneven splat that reaches about r from the origin."""
    unevenness = (1.12, 0.98, 1.2, 1.04, 1.15)
    reach = [r * (1 - depth if step % 2 else unevenness[step // 2 % 5]) for step in range(2 * lobes)]
    return smooth_outline_of([polar(far, turn + step * 180 / lobes) for step, far in enumerate(reach)])


def splat_outline(r, lobes=5, turn=0):
    """The path data of a puddle with plump, uneven lobes that reach about r from the origin."""
    unevenness = ((1.25, 0), (1.05, 0.16), (1.35, -0.12), (1.1, 0.1), (1.22, -0.15))
    points = []
    for lobe in range(lobes):
        reach, shift = unevenness[lobe % len(unevenness)]
        for far, step in ((0.66, 0), (reach * 0.84, 0.24), (reach * 0.84, 0.76)):
            points.append(polar(r * far, turn + (lobe + step + (shift if step else 0)) * 360 / lobes))
    return smooth_outline_of(points)


def cloud(fill=c.WHITE, stroke=None):
    """A cloud, 150 x 74."""
    return path("M-50 34C-84 34-84-10-50-8C-50-42-4-50 10-22C28-38 56-24 52-2C84-2 82 34 52 34Z", fill,
                stroke)


def bolt(fill=c.RED, stroke=c.INK, width=4):
    """A zigzag of pain, 34 x 60."""
    return path("M4-30L-16 5H-3L-8 30L17-8H3L13-30Z", fill, stroke, width)


def hand(cuff=c.SKY):
    """A gloved hand pointing up, its fingertip on the origin. It spans x -42 to 80 and y 0 to 162."""
    creases = curve("M13 50V72M37 56V76M59 66V82", width=4)
    return (shaded(HAND_OUTLINE, c.WHITE, creases, shadow=c.ENAMEL_SHADE, offset=(-7, -7))
            + rect(-1, 136, 62, 24, cuff, 10) + line(10, 145, 28, 145, c.tint(cuff), 4))


def speech_bubble(w, h, tail, fill=c.WHITE, radius=None):
    """A rounded bubble whose tail ends at the point tail, outside it."""
    radius = min(w, h) * 0.42 if radius is None else radius
    x, y = tail
    root_x, root_y = max(-w * 0.3, min(w * 0.3, x * 0.5)), max(-h * 0.25, min(h * 0.25, y * 0.4))
    spread = min(w, h) * 0.24 / (x * x + y * y) ** 0.5
    spike = [(root_x - y * spread, root_y + x * spread), tail, (root_x + y * spread, root_y - x * spread)]

    def body(colour, stroke):
        return (rect(-w / 2, -h / 2, w, h, colour, radius, stroke, 2 * OUTLINE)
                + polygon(spike, colour, stroke, 2 * OUTLINE))

    return body(c.INK, c.INK) + body(fill, None)


def dashed_ring(r=48, colour=c.GUIDE_BLUE, dashes=10):
    """The ring that marks where to work, edged in white so that it shows on any colour."""
    pitch = 6.2832 * r / dashes
    pattern = f"{pitch * 0.55:.2f} {pitch * 0.45:.2f}"
    return group(circle(0, 0, r, None, paint, width, stroke_dasharray=pattern)
                 for paint, width in ((c.WHITE, 12), (colour, 7)))


def rays(r, colour=c.WHITE, count=12, opacity=0.3):
    """A sunburst."""
    half = 90 / count
    return group(around(count, polygon([(0, 0), polar(r, -half), polar(r, half)], colour, None)),
                 opacity=opacity)


def ground_shadow(rx, ry=None):
    """The soft patch under something that stands or lies."""
    return ellipse(0, 0, rx, ry or rx * 0.18, c.INK, None, opacity=0.15)
