"""The five mouth layouts. Every illness group is there, as it is before its treatment."""

from art.areas.mouths import rinse
from art.areas.mouths.illnesses import (duanlie, huangya, jishengchong, kouchou, nongbaoxijun, quchi, queya,
                                        yafeng, yagou, yajieshi, yazhouyan, zouxing)
from art.areas.mouths.mouth import MOUTHS, SIZE
from art.areas.mouths.pieces import cut_out, in_layout, layer, over_tooth
from art.kit.layouts import area, screen
from art.pipeline import Layout

# From the back to the front: what lies on the gums, on the teeth, and what floats before them.
_ILLNESSES = (zouxing, yazhouyan, queya, huangya, yagou, quchi, yajieshi, duanlie, yafeng, kouchou,
              jishengchong, nongbaoxijun)
_AREAS = (("zuizhong", 0, (180, 110)), ("zui", 0, (430, 130)), ("zui1", -100, (380, 110)),
          ("zui2", 100, (380, 110)))


def mouth_root(mouth):
    """The node tree of one mouth."""
    teeth = layer("ya", (over_tooth(mouth, "ya", tooth, tooth.draw()) for tooth in mouth.teeth.values()))
    return screen(
        cut_out(mouth, "kouqiang", (0, 0), SIZE, mouth.toothless, name="kouqiang"),
        layer("yachi", [teeth]),
        *(illness.build(mouth) for illness in _ILLNESSES),
        *duanlie.dotted_lines(mouth),
        rinse.blood(), rinse.water(),
        yagou.residue(), yajieshi.debris(), kouchou.sick(), rinse.suction_bubbles(mouth),
        *(area(name, *size, at=in_layout((0, y))) for name, y, size in _AREAS))


def resources():
    for mouth in MOUTHS:
        yield Layout(f"m_csb/zhiliao_zui_{mouth.name}.csb", mouth_root(mouth))
    yield duanlie.JOINED_DOT
