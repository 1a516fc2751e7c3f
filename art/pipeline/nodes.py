"""The nodes of a layout or skeleton, in scene units: y up, rotation in degrees clockwise."""

from .values import one_of, opacity_level, pair, real, rgb

CENTRE = (0.5, 0.5)
NO_TAG = -1


class Node:
    """A node and its branch. Made by the functions below, which all take these keywords."""

    def __init__(self, kind, name, content, *, tag=NO_TAG, at=(0, 0), anchor=CENTRE, scale=1, rotation=0,
                 opacity=255, visible=True, colour=None, flip_x=False, flip_y=False, z=0, children=()):
        self.kind, self.name, self.content = kind, name, content
        self.tag, self.z = tag, z
        self.at, self.anchor, self.scale, self.rotation = at, anchor, scale, rotation
        self.opacity, self.visible, self.colour = opacity, visible, colour
        self.flip_x, self.flip_y = flip_x, flip_y
        self.children = list(children)

    def add(self, *children):
        """Appends children and returns this node."""
        self.children.extend(children)
        return self

    def walk(self):
        """This node, then each child's branch: the order in which tracks number the nodes."""
        yield self
        for child in self.children:
            yield from child.walk()

    def references(self):
        """The pictures and particle files that the branch names."""
        return [each.content[key] for each in self.walk() for key in ("picture", "file")
                if key in each.content]

    def document(self):
        optional = {
            "name": (self.name, ""),
            "tag": (int(self.tag), NO_TAG),
            "z": (int(self.z), 0),
            "at": (pair(self.at), [0, 0]),
            "scale": (pair(self.scale), [1, 1]),
            "rotation": (real(self.rotation), 0),
            "opacity": (opacity_level(self.opacity), 255),
            "visible": (bool(self.visible), True),
            "colour": (self.colour and rgb(self.colour), None),
            "flipX": (bool(self.flip_x), False),
            "flipY": (bool(self.flip_y), False),
            "children": ([child.document() for child in self.children], []),
        }
        given = {key: value for key, (value, default) in optional.items() if value != default}
        return {"kind": self.kind, "anchor": pair(self.anchor), **self.content, **given}


def node(name="", *, size=(0, 0), anchor=(0, 0), **common):
    """A group or, given a size, an unseen area."""
    return Node("node", name, {"size": pair(size)}, anchor=anchor, **common)


def sprite(picture, name="", **common):
    """Shows a Picture, or the picture at a path."""
    return Node("sprite", name, {"picture": picture}, **common)


def bar(picture, name="", *, percent=100, **common):
    """A progress bar that uncovers its picture from the left."""
    return Node("bar", name, {"picture": picture, "percent": real(percent)}, **common)


def emitter(particle, name="", **common):
    """Runs a Particle, or the particle file at a path."""
    return Node("emitter", name, {"file": particle}, **common)


def text(words, name="", *, font_size=28, box=None, align="centre", valign="centre", outline=None, **common):
    """Words that wrap inside box=(width, height), where height 0 fits them; outline=(colour, width)."""
    content = _lettering(words, font_size, outline)
    content["align"] = one_of(align, ("left", "centre", "right"))
    content["valign"] = one_of(valign, ("top", "centre", "bottom"))
    if box:
        content["box"] = pair(box)
    return Node("text", name, content, **common)


def number(value, name="", *, font_size=36, outline=None, **common):
    """A count or a price."""
    return Node("number", name, _lettering(value, font_size, outline), **common)


def _lettering(words, font_size, outline):
    content = {"text": str(words), "fontSize": real(font_size)}
    if outline:
        content.update(outlineColour=rgb(outline[0]), outlineWidth=real(outline[1]))
    return content
