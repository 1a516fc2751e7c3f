"""The gauge, the progress bar and the countdown."""

from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import face, star
from art.kit.svg import box, circle, clip, curve, group, line, path, rect, rounded_outline, shaded
from art.pipeline import bar, node, sprite

ABOVE_MOUTH = (340, 680)  # clear of the eyes, and near enough for a rubbing hint to point at the teeth
BESIDE_MOUTH = (540, 474)  # a pivot that puts the rubbing hint on the cheek, clear of eyes and teeth
FOREHEAD = (340, 930)
_LENGTH, _HEIGHT = 318, 34
_MARKER_START = 5.4
_GOOD_FROM, _PREMIUM_GOOD_FROM, _HURTS_FROM = 174, 75, 243
_TRACK = rounded_outline(-_LENGTH / 2, -_HEIGHT / 2, _LENGTH, _HEIGHT, _HEIGHT / 2)
_MIDDLE = (_LENGTH / 2, _HEIGHT / 2)


def _picture(name, size, *parts):
    return centred(f"m_zhenliao/tankuang/{name}.png", *size, *parts)


def _strip(name, *parts):
    """A glossy filling for the track, drawn from its left end."""
    shine = line(16, -9, _LENGTH - 16, -9, c.WHITE, 4, opacity=0.45)
    return _picture(name, (_LENGTH, _HEIGHT), clip(_TRACK, group(*parts, shine, at=(-_LENGTH / 2, 0))))


def _zone(start, colour):
    return rect(start, -_HEIGHT / 2, _LENGTH - start, _HEIGHT, colour, stroke=None)


def _scale(name, good_from):
    faces = (group(face(mood), at=((start + end) / 2, 2), scale=0.62)
             for mood, start, end in (("happy", good_from, _HURTS_FROM), ("ouch", _HURTS_FROM, _LENGTH - 6)))
    return _strip(name, _zone(0, c.LEMON), _zone(good_from, "#6FDB8F"), _zone(_HURTS_FROM, "#FF8585"), faces)


def _striped(name, colour):
    stripes = (line(x, 24, x + 26, -24, c.tint(colour, 0.3), 13) for x in range(0, _LENGTH, 34))
    return _strip(name, _zone(0, colour), stripes)


_CASE = _picture("jindu_kuang", (356, 80), group(box(346, 60, c.INK, 30, None, opacity=0.2), at=(0, 7)),
                 box(346, 60, c.WHITE, 30), path(_TRACK, c.ENAMEL_SHADE, c.INK, 7))
_MARKER = _picture("jindu_tiao", (44, 48),
                   shaded("M0 20L-17-8C-20-24 20-24 17-8Z", c.WHITE, shadow=c.ENAMEL_SHADE, offset=(-5, -2)))
_SCALE = _scale("s_jindu", _GOOD_FROM)
PREMIUM_SCALE = _scale("s_jindu_1", _PREMIUM_GOOD_FROM)
_PROGRESS = _striped("jindutiao", c.MINT)
_TIME_LEFT = _striped("daojishi", c.ORANGE)
_GOAL = _picture("jindutiao_xing", (72, 72), star(32))
_CLOCK = _picture("daojishi_zhong", (76, 88), rect(-9, -41, 18, 14, c.ROSE, 5, width=4),
                  circle(0, 0, 32, c.ROSE),
                  circle(0, 0, 23, c.WHITE, width=3), curve("M0-15V0L10 7", width=4))


def _meter(name, at, filling, percent, ornament, pivot=None, **common):
    """Its box is the track, so an x inside it is a reading.

    It pops up from its pivot, and a rubbing hint stands beside that: a pivot on the work keeps the hint
    off the meter.
    """
    pivot = pivot or at
    anchor = (0.5 + (pivot[0] - at[0]) / _LENGTH, 0.5 + (pivot[1] - at[1]) / _HEIGHT)
    return node(name, size=(_LENGTH, _HEIGHT), anchor=anchor, at=pivot, **common).add(
        sprite(_CASE, at=_MIDDLE), bar(filling, "bar", at=_MIDDLE, percent=percent), ornament)


def gauge(at=FOREHEAD, **common):
    """The node "jindu": a full "bar" that shows the zones, and the marker "tiao" at its start."""
    return _meter("jindu", at, _SCALE, 100, sprite(_MARKER, "tiao", at=(_MARKER_START, _HEIGHT + 8)),
                  **common)


def progress_bar(name="jindutiao", at=ABOVE_MOUTH, **common):
    """An empty "bar" that fills towards a star."""
    return _meter(name, at, _PROGRESS, 0, sprite(_GOAL, at=(_LENGTH + 14, _HEIGHT / 2)), **common)


def countdown(at, **common):
    """The node "jindu": a full "bar" that runs down towards a stopwatch."""
    return _meter("jindu", at, _TIME_LEFT, 100, sprite(_CLOCK, at=(-20, _HEIGHT / 2)), **common)


def mouth_bar():
    """The progress bar of a tool that rubs up and down in the whole mouth."""
    return progress_bar(pivot=BESIDE_MOUTH)


def resources():
    yield PREMIUM_SCALE
