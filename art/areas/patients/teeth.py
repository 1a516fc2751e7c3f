"""The teeth close-ups of the decoration screen, every picture they can wear, and the icons of those."""

from dataclasses import dataclass

from art.kit import palette as c
from art.kit.shapes import tooth as molar
from art.kit.svg import clip, group
from art.pipeline import Layout, node

from . import smiles, tooth_art
from .cast import CAST
from .cutout import SCREEN, Stage
from .decoration import SMILE_CENTRE, ZOOMED, ZOOMED_OUT
from .smiles import SMILES

STAGE = Stage(SMILE_CENTRE)
WINDOW = tuple(edge + centre for edge, centre in zip(smiles.WINDOW, SMILE_CENTRE * 2))
ICONS = Stage(weight=4)


@dataclass(frozen=True)
class FileNames:
    """Where the game looks for one kind of teeth. {} stands for the item's number."""

    folder: str
    natural: str
    coloured: str
    pattern: str
    pattern_on_colour: str
    ornament: str

    def path(self, name, *numbers):
        return f"m_zhuangshi/{self.folder}/{name.format(*numbers)}.png"


FILES = {
    "ren": FileNames("renda", "s_chushi_{1}", "s_ys{0}_{1}", "s_huawen_s{}", "s_huawen_{}",
                     "s_xiaoshipin_{}"),
    "mao": FileNames("mao", "yuanshi", "i_yachi_{}", "i_huawen_{}", "i_huawenbai_{}", "i_mao_{}"),
    "gou": FileNames("gouyachi", "i_gouya", "i_yachi_{}", "i_hw_2_{}", "i_hw_1_{}", "g{}"),
    "tuzi": FileNames("tuzi", "yuanshi", "i_yachi_{}", "i_huawen_{}", "i_huawenbai_{}", "i_tuzi_{}"),
    "niu": FileNames("niuyachi", "i_niuya", "i_yachi_{}", "i_hw_2_{}", "i_hw_1_{}", "n{}"),
}
# The office worker and the child share a close-up.
LAYOUT_NAMES = {1: "14", 2: "2", 3: "3", 5: "5", 6: "6", 7: "7", 8: "8"}


def _teeth(kind, colour):
    """The cut-outs of the teeth in a colour: one for each of a person's, one for all of an animal's."""
    files, smile = FILES[kind], SMILES[kind]
    name = files.coloured if colour else files.natural
    if kind != "ren":
        whole_set = smile.each(lambda tooth: tooth_art.enamel(tooth, colour))
        return [STAGE.cut(files.path(name, colour), whole_set, WINDOW)]
    return [STAGE.cut(files.path(name, colour, tag),
                      clip(smiles.OPENING, tooth.place(tooth_art.enamel(tooth, colour))))
            for tag, tooth in enumerate(smile.teeth, start=1)]


def _pattern(kind, pattern, on_colour):
    files = FILES[kind]
    drawing = SMILES[kind].each(lambda tooth: tooth_art.patterned(tooth, pattern, on_colour))
    name = files.pattern_on_colour if on_colour else files.pattern
    return STAGE.cut(files.path(name, pattern), drawing, WINDOW)


def _ornament(kind, ornament):
    files = FILES[kind]
    drawing = tooth_art.ornamented(SMILES[kind], ornament)
    return STAGE.cut(files.path(files.ornament, ornament), drawing, WINDOW)


def _natural_teeth(kind):
    cutouts = _teeth(kind, 0)
    if kind != "ren":
        return cutouts[0].sprite("yachi")
    sprites = [cutout.sprite(tag=tag) for tag, cutout in enumerate(cutouts, start=1)]
    upper = len(SMILES[kind].upper)
    return node("yachi").add(node("xia").add(*sprites[upper:]), node("shang").add(*sprites[:upper]))


def _close_up(patient):
    kind = "ren" if patient.is_person else patient.word
    own = f"m_bingren/{patient.word}/close_up"
    teeth = node("ya", **ZOOMED_OUT).add(
        STAGE.sprite("m_bingren/close_up_gums.png", smiles.gums(), "yayin"), _natural_teeth(kind),
        _pattern(kind, 1, False).sprite("huawen", visible=False),
        STAGE.sprite(f"{own}_lips.png", smiles.lips(patient.lips or c.LIP), "zuichun"),
        _ornament(kind, 1).sprite("zhuangshi", visible=False))
    if patient.moustache:
        teeth.add(ZOOMED.sprite(f"{own}_nose.png", patient.nose))
    return Layout(f"m_csb/zhuangshi_ya_{LAYOUT_NAMES[patient.number]}.csb", node(size=SCREEN).add(teeth))


def _icons(item):
    fill, details = tooth_art.paint(item, 96, 108)
    yield ICONS.icon(f"m_zhuangshi/ui/s_ys_ui{item}.png", molar(details, fill=fill, mood="smile"), (104, 104))
    pattern = group(tooth_art.motif(item, False), at=(0, -14), scale=0.9)
    yield ICONS.icon(f"m_zhuangshi/ui/s_huawen_ui{item}.png", molar(pattern), (104, 104))
    # The list shows the strung ornaments at 0.5 and the charms at 0.8.
    path = f"m_zhuangshi/ui/s_shipin_ui{item}.png"
    if item in tooth_art.STRINGS:
        reach = 40 if item == 3 else 56
        places = [(-reach, -16), (0, 8), (reach, -16)]
        yield Stage(weight=7).icon(path, tooth_art.string(item, places), (236, 200))
    else:
        yield Stage().icon(path, tooth_art.CHARMS[item], (124, 116))


def resources():
    yield from (_close_up(patient) for patient in CAST if patient.number in LAYOUT_NAMES)
    for item in tooth_art.ITEMS:
        yield from _icons(item)
        for kind in FILES:
            cutouts = [*_teeth(kind, item), _pattern(kind, item, False), _pattern(kind, item, True),
                       _ornament(kind, item)]
            yield from (cutout.picture for cutout in cutouts)
