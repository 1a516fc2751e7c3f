"""Skeletal animations: bones, the drawings that hang on them, and the atlas those are packed into."""

import math

from .layout import Layout
from .picture import Picture, embed
from .resource import BuildError, Resource, json_bytes

GUTTER = 2  # keeps filtering from bleeding one part into the next


class Skeleton(Layout):
    """Osteo/NAME/NAME_ske.json with its atlas. Plain nodes are the bones and sprites the slots.

    The sprites take Picture objects, whose paths only name them inside the atlas. A play count of 0 loops.
    """

    def __init__(self, name, root, timeline, play_count=0):
        super().__init__(f"Osteo/{name}/{name}_ske.json", root, timeline)
        self.name = name
        self.play_count = play_count

    def needs(self):
        return [Atlas(self.name, super().needs())]

    def document(self):
        animation = {"name": f"{self.name}_animation", "playCount": self.play_count,
                     **self.timeline.document(self.root)}
        return {"name": self.name, "armature": f"{self.name}_armature", "root": self.root.document(),
                "animations": [animation]}


class Atlas(Resource):
    """Osteo/NAME/NAME_tex.json and the sheet beside it."""

    def __init__(self, name, parts):
        super().__init__(f"Osteo/{name}/{name}_tex.json")
        self.name = name
        self.parts = {}
        for part in parts:
            if not isinstance(part, Picture):
                raise BuildError(f"the skeleton {name} needs a Picture object for {part}")
            if self.parts.setdefault(part.path, part).source() != part.source():
                raise BuildError(f"the skeleton {name} has two different parts called {part.path}")
        self.boxes = _pack(self.parts.values())

    def needs(self):
        width = max((x + w for x, _, w, _ in self.boxes.values()), default=0) + GUTTER
        height = max((y + h for _, y, _, h in self.boxes.values()), default=0) + GUTTER
        body = "".join(embed(self.parts[name].source(), "svg+xml", *box) for name, box in self.boxes.items())
        return [Picture(self.path.removesuffix(".json") + ".png", width, height, body)]

    def source(self):
        return json_bytes({"name": self.name, "sheet": f"{self.name}_tex.png", "parts": self.boxes})


def _pack(parts):
    """Shelves the parts, tallest first, into a roughly square sheet: {name: (x, y, width, height)}."""
    shelf_width = math.sqrt(sum((part.width + GUTTER) * (part.height + GUTTER) for part in parts))
    boxes = {}
    x = y = next_y = GUTTER
    for part in sorted(parts, key=lambda part: -part.height):
        if x > shelf_width:
            x, y = GUTTER, next_y
        boxes[part.path] = (x, y, part.width, part.height)
        x += part.width + GUTTER
        next_y = max(next_y, y + part.height + GUTTER)
    return boxes
