"""Turns the short forms that artists write into the one form the files hold."""

from .resource import BuildError

DECIMALS = 4


def real(value):
    return round(value, DECIMALS)


def pair(value):
    """[x, y] from a pair, or from one number that stands for both."""
    first, second = (value, value) if isinstance(value, (int, float)) else value
    return [real(first), real(second)]


def rgb(colour):
    """[red, green, blue] from "#rgb", "#rrggbb" or three numbers up to 255."""
    if isinstance(colour, (tuple, list)):
        return [int(channel) for channel in colour]
    digits = str(colour).removeprefix("#")
    if len(digits) == 3:
        digits = "".join(digit * 2 for digit in digits)
    return list(bytes.fromhex(digits))[:3]


def opacity_level(value):
    """Refuses fractions, since 0.5 written for "half" would otherwise just vanish."""
    if not 0 <= value <= 255 or 0 < value < 1:
        raise BuildError(f"an opacity runs from 0 to 255, not {value}")
    return round(value)


def one_of(value, choices):
    if value not in choices:
        raise BuildError(f"{value!r} is not one of {', '.join(choices)}")
    return value
