"""Turning drawings in mouth space into the sprites of a mouth layout."""

import math

from art.areas.mouths.mouth import CENTRE, OPENING, gum_outline
from art.kit import palette as c
from art.kit.layouts import centred
from art.kit.svg import clip, curve, group
from art.pipeline import node, sprite

SMALLEST_TARGET = 56


def in_layout(place):
    """A place in mouth space as a position in the layout."""
    return CENTRE[0] + round(place[0]), CENTRE[1] - round(place[1])


def shared(name, size, *parts):
    """A picture for the mouths, drawn round the origin. Even sides keep it on whole pixels."""
    return centred(f"m_zhenliao/zui/{name}.png", *(2 * math.ceil(side / 2) for side in size), *parts)


def put(picture, place, name="", **common):
    """A sprite of the picture at a place in mouth space."""
    return sprite(picture, name, at=in_layout(place), **common)


def cut_out(mouth, stem, place, size, *parts, name="", tag=0, **common):
    """A sprite of that part of a drawing in mouth space which lies round a place."""
    size = [max(side, SMALLEST_TARGET) for side in size]
    moved = group(*parts, at=(-round(place[0]), -round(place[1])))
    picture = shared(f"{mouth.name}/{stem}{tag or ''}", size, moved)
    return put(picture, place, name, tag=tag, **common)


def over_tooth(mouth, stem, tooth, *parts, margin=0, **common):
    """A sprite that covers one tooth and carries its tag."""
    size = [side + 2 * margin for side in tooth.size]
    return cut_out(mouth, stem, tooth.centre, size, *parts, tag=tooth.tag, **common)


def layer(name, children, **common):
    """A group on the layout's origin, so that its children's positions are the layout's own."""
    return node(name, children=children, **common)


def on_gum(jaw, *parts):
    """Fragments in mouth space, cut to one gum."""
    return clip(OPENING, clip(gum_outline(jaw), *parts))


def cracks(mouth, name, tags, **common):
    """The cracks that an overdone treatment leaves, one for each tooth."""
    def crack(tooth):
        h = tooth.height
        zigzag = (f"M2 {h + 2}L-6 {h * 0.72}L6 {h * 0.54}L-4 {h * 0.32}L1 {h * 0.16}"
                  f"M6 {h * 0.54}l9-6M-6 {h * 0.72}l-8-5")
        lines = group(curve(zigzag, c.STEEL, 4), at=(2, 1)) + curve(zigzag, c.INK, 3.5)
        return over_tooth(mouth, "liewen", tooth, tooth.place(clip(tooth.outline, lines)))

    return layer(name, map(crack, mouth.pick(tags)), **common)


def hide_each(parent):
    """The group with its children hidden, for a game to show one by one."""
    for child in parent.children:
        child.visible = False
    return parent


def strew(name, pictures, places, **common):
    """A group of bits at (x, y, rotation) places, taking the pictures in turn."""
    return layer(name, (put(pictures[index % len(pictures)], (x, y), tag=index + 1, rotation=turn, **common)
                        for index, (x, y, turn) in enumerate(places)))
