"""What an area yields from its resources(). The files these become are described in docs/resources.md."""

from .layout import Layout
from .nodes import Node, bar, emitter, node, number, sprite, text
from .particle import FOREVER, Particle
from .picture import Picture
from .resource import BuildError, Copy
from .skeleton import Skeleton
from .sound import SAMPLE_RATE, Sound
from .texts import Texts
from .timeline import FRAME_RATE, Timeline

__all__ = [
    "BuildError", "Copy", "FOREVER", "FRAME_RATE", "Layout", "Node", "Particle", "Picture", "SAMPLE_RATE",
    "Skeleton", "Sound", "Texts", "Timeline", "bar", "emitter", "node", "number", "sprite", "text",
]
