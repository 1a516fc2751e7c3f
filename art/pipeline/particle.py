"""Particle files."""

import plistlib

from .resource import Resource, path_of
from .values import opacity_level, pair, real, rgb

FOREVER = -1


class Particle(Resource):
    """A .plist that describes an emitter; docs/resources.md explains each setting.

    life, radius, angle, speed, radial, tangential, size, rotation and spin take a number or a (low, high)
    range from which each particle draws.
    """

    def __init__(self, path, picture, *, duration=FOREVER, rate=0, burst=0, warm_up=0, life=1, area=(0, 0),
                 radius=0, angle=(0, 360), speed=0, gravity=(0, 0), drag=0, radial=0, tangential=0, size=32,
                 growth=(1,), rotation=0, spin=0, colours=("#fff",), opacity=(255, 255, 0), additive=False,
                 follow=False):
        super().__init__(path)
        self.picture = picture
        self.settings = {
            "picture": path_of(picture), "duration": real(duration), "rate": real(rate), "burst": int(burst),
            "warmUp": real(warm_up), "life": pair(life), "area": pair(area), "radius": pair(radius),
            "angle": pair(angle), "speed": pair(speed), "gravity": pair(gravity), "drag": real(drag),
            "radial": pair(radial), "tangential": pair(tangential), "size": pair(size),
            "growth": [real(factor) for factor in growth], "rotation": pair(rotation), "spin": pair(spin),
            "colours": [rgb(colour) for colour in colours],
            "opacity": [opacity_level(level) for level in opacity],
            "additive": bool(additive), "follow": bool(follow),
        }

    def needs(self):
        return [self.picture]

    def source(self):
        return plistlib.dumps(self.settings)
