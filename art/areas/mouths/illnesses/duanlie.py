"""Broken teeth, in the stages of their repair: jagged, ground smooth, in a mould, and filled."""

from art.areas.mouths import plan
from art.areas.mouths.pieces import cut_out, layer, over_tooth, put, shared
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.shapes import sparkles
from art.kit.svg import circle, clip, curve, group, path, rect, tube

_BREAK = 0.45  # the share of the tooth that is left
# Round the tooth, from its gum line. The pen reaches 50 units, so neighbours lie further apart than that.
_DOTS = ((-42, 6), (-50, 64), (0, 98), (50, 64), (42, 6))
_DOT_SCALE = 1.5  # the scale that the next dot pulses at


def _dot(colour):
    return circle(0, 0, 6.5, colour, width=2) + circle(-2, -2, 1.6, c.WHITE, None)


WAITING_DOT = shared("duanlie_dian", (38, 38), circle(0, 0, 16, c.LEMON, width=2.5),
                     group(_dot(c.RED), scale=1.3))
JOINED_DOT = centred("m_zhenliao/duanlie/ren/m_shang_6.png", 22, 22, _dot(c.RED))


def _stump(tooth, edge):
    x = tooth.width / 2 - 1
    return f"M{-x} 8C{-x} -16 {x} -16 {x} 8{edge(x, tooth.height * _BREAK)}Z"


def _jagged(tooth):
    def edge(x, y):
        corners = ((1, -6), (0.55, 7), (0.2, -8), (-0.25, 12), (-0.55, 0), (-1, 14))
        return "".join(f"L{x * share} {y + drop}" for share, drop in corners)

    y = tooth.height * _BREAK
    return tooth.draw(curve(f"M{tooth.width * 0.1} {y - 8}l-5-8l5-7", width=2.5), outline=_stump(tooth, edge))


def _ground(tooth):
    def edge(x, y):
        return f"V{y - 8}Q{x} {y} {x - 8} {y}H{8 - x}Q{-x} {y} {-x} {y - 8}"

    return tooth.draw(outline=_stump(tooth, edge))


def _mould(tooth):
    lost = rect(-60, tooth.height * _BREAK - 2, 120, 120, stroke=None)
    return tooth.place(clip(lost, path(tooth.outline, c.AQUA, c.WHITE, 3, fill_opacity=0.85,
                                       stroke_dasharray="6 6")))


def _filled(tooth):
    filling = rect(-60, tooth.height * _BREAK, 120, 120, "#BFDDFB", stroke=c.BLUE, width=2.5)
    return tooth.draw(filling, sparkles([(0, tooth.height * 0.68, 9)]))


def build(mouth):
    def stage(name, drawing, opacity):
        return layer(name, (over_tooth(mouth, name, tooth, drawing(tooth), margin=2, opacity=opacity)
                            for tooth in mouth.pick(plan.BROKEN)))

    return layer("duanlie",
                 [stage("damo", _ground, 1), stage("duanlie", _jagged, 255), stage("buya", _mould, 0),
                             stage("tianchong", _filled, 1)])


def dotted_lines(mouth):
    """The lines and the dots that the pen joins. A line has the tag of the dot it leads to."""
    places = [tooth.point(x / tooth.width, y / tooth.height)
              for tooth in mouth.pick(plan.BROKEN) for x, y in _DOTS]

    def segment(tag):
        (x1, y1), (x2, y2) = places[tag - 2:tag]
        return cut_out(mouth, "duanlie_xian", ((x1 + x2) / 2, (y1 + y2) / 2),
                       (abs(x2 - x1) + 12, abs(y2 - y1) + 12),
                       tube(f"M{x1:.1f} {y1:.1f}L{x2:.1f} {y2:.1f}", c.RED, 6, c.WHITE, 2), tag=tag,
                       visible=False)

    tags = range(1, len(places) + 1)
    return (layer("duanlie_xian", (segment(tag) for tag in tags if tag % len(_DOTS) != 1)),
            layer("duanlie_dian", (put(WAITING_DOT, place, tag=tag, scale=_DOT_SCALE, visible=False)
                                   for tag, place in zip(tags, places))))
