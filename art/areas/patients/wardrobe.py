"""Hats and glasses as layers of a figure, and as icons for the list."""

import functools

from art.pipeline import node

from .cutout import Stage
from .glasses import GLASSES
from .hats import HATS

LAYERS = {
    "maozihou": [hat.back for hat in HATS],
    "maoziqian1": [hat.crown for hat in HATS],
    "maoziqian2": [hat.trim for hat in HATS],
    "yanjing": GLASSES,
}

ICONS = Stage(weight=2.6)
HAT_ICON = (122, 100)
GLASSES_ICON = (150, 100)  # the list shows these at 0.8


@functools.cache
def _cutouts(stage, folder, name):
    return [(tag, stage.cut(f"{folder}/{name}_{tag}.png", drawing))
            for tag, drawing in enumerate(LAYERS[name], start=1) if drawing]


def layer(stage, folder, name, patient):
    """One of the LAYERS, with a hidden sprite for each item, tagged with its number."""
    drop = 0 if name == "yanjing" else patient.hat_drop * stage.scale
    return node(name, at=(0, -drop)).add(
        *(cutout.sprite(tag=tag, visible=False) for tag, cutout in _cutouts(stage, folder, name)))


def front_layers(stage, folder, patient):
    """The layers that go over the face, in drawing order."""
    return [layer(stage, folder, name, patient) for name in ("yanjing", "maoziqian1", "maoziqian2")]


def resources():
    for number, hat in enumerate(HATS, start=1):
        yield ICONS.icon(f"m_zhuangshi/ui/m_ui_mz{number}.png", hat.crown + hat.trim, HAT_ICON)
    for number, glasses in enumerate(GLASSES, start=1):
        yield ICONS.icon(f"m_zhuangshi/ui/m_ui_yj{number}.png", glasses, GLASSES_ICON)
