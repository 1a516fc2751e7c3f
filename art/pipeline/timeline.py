"""Keyframe animation of the nodes of a layout or skeleton."""

from .resource import BuildError
from .values import one_of, opacity_level, pair, real

FRAME_RATE = 60
EASINGS = ("linear", "in", "out", "smooth", "back", "bounce", "hold")


class Timeline:
    """Tracks bound to node objects, lasting `frames` or else until the last key.

    Keys are {frame: value}. `ease` shapes the way into each key: one name, or {frame: name} with the rest
    linear. Every method returns the timeline.
    """

    def __init__(self, frames=None):
        self.frames = frames
        self._tracks = []

    def position(self, node, keys, ease="linear"):
        return self._add(node, "position", keys, ease, pair)

    def offset(self, node, keys, ease="linear"):
        """Positions measured from where the node rests."""
        x, y = node.at
        return self.position(node, {frame: (x + dx, y + dy) for frame, (dx, dy) in keys.items()}, ease)

    def scale(self, node, keys, ease="linear"):
        return self._add(node, "scale", keys, ease, pair)

    def rotation(self, node, keys, ease="linear"):
        """Angles are taken as written, so 0 to 720 is two turns."""
        return self._add(node, "rotation", keys, ease, real)

    def opacity(self, node, keys, ease="linear"):
        return self._add(node, "opacity", keys, ease, opacity_level)

    def visible(self, node, keys):
        return self._add(node, "visible", keys, "hold", bool)

    def picture(self, node, keys):
        one_of(node.kind, ("sprite",))
        return self._add(node, "picture", keys, "hold", lambda picture: picture)

    def references(self):
        return [key["value"] for _, what, keys in self._tracks if what == "picture" for key in keys]

    def document(self, root):
        nodes = list(root.walk())
        tracks = []
        for node, what, keys in self._tracks:
            places = [index for index, each in enumerate(nodes) if each is node]
            if not places:
                raise BuildError(f"a {what} track moves the {node.kind} {node.name!r}, which the tree lacks")
            tracks += [{"node": place, "property": what, "keys": keys} for place in places]
        last_key = max((track["keys"][-1]["frame"] for track in tracks), default=0)
        return {"frames": real(self.frames or last_key), "tracks": tracks}

    def _add(self, node, what, keys, ease, convert):
        if not keys or min(keys) < 0:
            raise BuildError(f"the {what} track of {node.name!r} needs keys, from frame 0 on")
        eases = ease if isinstance(ease, dict) else dict.fromkeys(keys, ease)
        self._tracks.append((node, what, [
            {"frame": real(frame), "value": convert(keys[frame]),
             "ease": one_of(eases.get(frame, "linear"), EASINGS)} for frame in sorted(keys)]))
        return self
