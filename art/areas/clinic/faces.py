"""The patients' smiling heads, for buttons, medals and the title screen."""

from art.areas.patients import head
from art.areas.patients.cutout import Stage
from art.kit.svg import group

SKULL_WIDTH = 210


def happy_head(patient, width, at):
    """A head of that width, with an outline to suit it and the point between its eyes at `at`."""
    stage = Stage(scale=width / SKULL_WIDTH, weight=1.4 + width / 60)
    cutout = stage.cut(f"{patient.word}.png", head.bare_head(patient) + head.grinning(patient))
    (x, y), picture = cutout.centre, cutout.picture
    return group(picture.body, at=(at[0] + x - picture.width / 2, at[1] - y - picture.height / 2))
