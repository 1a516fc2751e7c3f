"""The signs on buttons. Each is drawn around the origin and fits a square of about 60."""

from art.kit import palette as c
from art.kit.svg import circle, curve, group, line, path, polar, polygon, rect, tube

EDGE = 4


def tick(fill=c.WHITE):
    """Yes, or done."""
    return tube("M-20 2L-6 16L21-15", fill, 11, width=EDGE)


def cross(fill=c.WHITE):
    """No, or close."""
    return tube("M-16-16L16 16M16-16L-16 16", fill, 11, width=EDGE)


def plus(fill=c.WHITE):
    """More."""
    return tube("M-19 0H19M0-19V19", fill, 12, width=EDGE)


def play(fill=c.WHITE):
    """Start."""
    return path("M-16-20Q-16-28-8-24L24-5Q30 0 24 5L-8 24Q-16 28-16 20Z", fill, width=EDGE)


def arrow(fill=c.WHITE, turn=0):
    """An arrow to the right, turned clockwise by turn."""
    return group(path("M-25-10H1V-24L27 0L1 24V10H-25Z", fill, width=EDGE), rotate=turn)


def chevron(fill=c.WHITE, turn=0):
    """The next page, to the right, turned clockwise by turn."""
    return group(tube("M-8-19L11 0L-8 19", fill, 11, width=EDGE), rotate=turn)


def video(fill=c.WHITE, sign=c.ROSE):
    """A film camera: this button plays a video."""
    return (path("M14-4L31-15V15L14 4Z", fill, width=EDGE) + rect(-31, -20, 48, 40, fill, 10, width=EDGE)
            + path("M-13-9L3 0L-13 9Z", sign, sign, 3))


def lock(fill=c.GOLD):
    """A padlock."""
    return (tube("M-13-4V-13A13 13 0 0 1 13-13V-4", c.STEEL, 6, width=EDGE)
            + rect(-23, -6, 46, 36, fill, 9, width=EDGE) + line(-15, 3, -15, 13, c.tint(fill, 0.6), 4)
            + circle(0, 8, 5, c.INK, None) + line(0, 9, 0, 19))


def gear(fill=c.WHITE, hub=c.ORANGE):
    """Settings."""
    cog = ((21, -15), (29, -9), (29, 9), (21, 15))
    corners = [polar(r, 45 * index + angle) for index in range(8) for r, angle in cog]
    return polygon(corners, fill, width=EDGE) + circle(0, 0, 9, hub, width=EDGE)


def home(fill=c.WHITE, door=c.ORANGE):
    """Back to the start."""
    return (path("M0-27L29 0H21V25H-21V0H-29Z", fill, width=EDGE)
            + path("M-7 25V12A7 7 0 0 1 7 12V25Z", door, width=EDGE))


def note(fill=c.WHITE):
    """Music."""
    return (path("M-13-19L23-27V13H15V-11L-5-7V19H-13Z", fill, width=EDGE)
            + circle(-15, 18, 10, fill, width=EDGE) + circle(13, 13, 10, fill, width=EDGE))


def speaker(fill=c.WHITE):
    """Sound."""
    return (path("M-27-10H-15L2-24V24L-15 10H-27Z", fill, width=EDGE)
            + curve("M11-9Q17 0 11 9M19-18Q32 0 19 18"))


def slash():
    """Laid over another icon: switched off."""
    return tube("M-24-24L24 24", c.RED, 6, width=3)


def magnifier(rim=c.GOLD, glass=c.WINDOW_SKY):
    """Look closely."""
    return (tube("M8 8L24 24", c.ROSE, 8, width=EDGE) + circle(-6, -6, 22, rim, width=EDGE)
            + circle(-6, -6, 14, glass, width=3) + curve("M-14-8Q-13-13-8-14", c.WHITE, 3))


def camera(fill=c.WHITE, lens=c.SKY):
    """Take a photo."""
    return (path("M-22-15H-13L-9-23H9L13-15H22Q29-15 29-8V15Q29 22 22 22H-22Q-29 22-29 15V-8Q-29-15-22-15Z",
                 fill, width=EDGE) + circle(0, 3, 11, lens, width=EDGE) + circle(-3, 0, 3, c.WHITE, None))


def again(fill=c.WHITE):
    """Once more."""
    return tube("M19 8A20 20 0 1 1 12-15", fill, 8, width=EDGE) + path("M25-27V-3H1Z", fill, width=EDGE)


def question(fill=c.WHITE):
    """Not yet known."""
    return (tube("M-13-13C-12-30 15-29 14-12C13-3 0-3 0 7", fill, 9, width=EDGE)
            + circle(0, 25, 7, fill, width=EDGE))
