"""The game's colours, as "#RRGGBB" strings, and the ways to derive a shade or a highlight from one."""

INK = "#4A2F4F"
PAPER = "#FFF8EC"
GOLD = "#FFC93C"
ORANGE = "#FFA94D"
ROSE = "#FF6F91"
VIOLET = "#B388F5"
SKY = "#4FC3F7"
MINT = "#5ED6B0"
SKIN = "#FFD9BC"
GUM = "#FF9FB0"
MOUTH = "#6E2140"
STEEL = "#CFDCE8"

WHITE = "#FFFFFF"
BLACK = "#000000"
PUPIL = "#2B1B30"
IRIS = "#6B4A3A"
HAIR = "#7A4B35"
BLUSH = "#FF9C9C"
LIP = "#F47C8F"
TONGUE = "#FF7391"
ENAMEL_SHADE = "#DFEAF3"
PLAQUE = "#F3DC74"
DECAY = "#8A5A44"
RED = "#FF6B6B"
PINK = "#FFC2CF"
LEMON = "#FFE27A"
AMBER = "#E89B16"
LIME = "#9BDB5B"
LEAF = "#7FD6A0"
AQUA = "#8FE3F0"
ICE = "#EAF4FB"
BLUE = "#6FA8F5"
NAVY = "#4B6CB7"
GUIDE_BLUE = "#1FA5F0"
WOOD = "#E9B987"
CREAM = "#FFF3DF"
SAND = "#EBD9BD"
GREY = "#B9B4C4"
SLATE = "#8497B0"

# Rooms are pale and carry no ink.
WALL_PEACH = "#FFEBD6"
WALL_AQUA = "#CDEFF0"
FLOOR_MINT = "#BDE7DD"
WINDOW_SKY = "#CDEFFF"


def rgb(colour):
    """The colour's red, green and blue, each from 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def mix(colour, other, amount):
    """The colour moved towards another: 0 leaves it, 1 gives the other."""
    channels = (round(a + (b - a) * amount) for a, b in zip(rgb(colour), rgb(other)))
    return "#" + "".join(f"{channel:02X}" for channel in channels)


def shade(colour, amount=0.18):
    """The colour in shadow. Shadows lean towards the ink, which keeps them warm."""
    return mix(colour, INK, amount)


def tint(colour, amount=0.45):
    """The colour in the light."""
    return mix(colour, WHITE, amount)
