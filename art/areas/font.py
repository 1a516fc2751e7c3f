"""The one font of the game, which holds both Chinese and Latin letters."""

from art.pipeline import Copy


def resources():
    yield Copy("fonts/main.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
