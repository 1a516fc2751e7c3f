"""What sets one patient apart from the others.

Everything is drawn in head units: y down, the origin between the eyes. The skull spans x -105 to 105 and
y -104 to 96, and hair stays under y -116 so that every hat fits. A standing patient's soles are at y 246.
"""

from dataclasses import dataclass

from art.kit import palette as c


@dataclass(frozen=True)
class Flap:
    """The left one of a pair of ears or bunches, which swings about its root."""

    drawing: str
    root: tuple
    in_front: bool = False


@dataclass(frozen=True)
class Outfit:
    """What is below the neck."""

    top: str                # the colour of the torso
    details: str            # cut to the torso
    sleeves: str
    legs: str
    shoes: str
    prop: str               # held in the right hand, which is its origin
    hands: str = None       # the skin's colour unless given
    skirt: str = ""
    tail: str = ""
    bare: bool = False      # paws or hooves, without cuffs or soles
    pads: str = c.GUM       # the colour of a raised paw's pads, if it has any


@dataclass(frozen=True)
class Patient:
    """One of the cast."""

    number: int
    word: str               # names the skeletons and pictures
    skin: str
    iris: str
    brows: str
    backdrop: str           # the colour of the portrait
    outfit: Outfit
    nose: str               # with the moustache, if any
    hair: str = ""
    markings: str = ""      # cut to the face
    muzzle: tuple = ("", "")  # around the closed mouth and the open one
    whiskers: str = ""      # the left ones
    behind: str = ""        # behind the skull
    drape: str = ""         # behind the body
    flap: Flap = None
    lips: str = None
    lashes: bool = False
    brow_width: float = 5.5
    split_lip: bool = False   # a line runs down from the nose
    fangs: bool = False
    buck_teeth: bool = False
    moustache: bool = False   # hangs over the upper lip
    nose_lift: float = 2      # how far the nose rides up to clear the wide-open mouth
    headroom: float = 0       # for tall ears in the portrait
    hat_drop: float = 0     # hats sit lower on fur than on hair

    @property
    def is_person(self):
        return self.number <= 4

    @property
    def shadow(self):
        """The colour of the skin in shade."""
        return c.mix(self.skin, "#D9705A", 0.24) if self.is_person else c.shade(self.skin, 0.13)
