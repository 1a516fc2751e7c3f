"""Sparkles, coins, fanfares and applause."""

from . import voices
from .mastering import NORMAL, PROUD, loops, one_shots
from .synth import (METAL, WOOD, at, bell, blip, chime, hiss, mix, pitch_of, scaled, scatter, shaped, struck,
                    tone, whoosh)

SPARKLE_NOTES = "C6 D6 E6 G6 A6 C7".split()


def sparkles(seconds, level=1):
    def glint(chance):
        return bell(chance.choice(SPARKLE_NOTES), .4, level=level * chance.uniform(.6, 1))

    return scatter(seconds, round(seconds * 11), glint)


def horn(note, seconds):
    return shaped(tone(seconds, pitch_of(note), (1, .55, .3, .12), (6, .004)), (.6, 1, .9, .8, .6, 0))


def fanfare(lead_in, chord):
    """A few short notes, then a held chord with glitter on it."""
    gap, notes = .12, lead_in.split()
    held = mix(*(scaled(horn(note, .7), .55) for note in chord.split()), sparkles(.5, .4))
    return mix(*(at(index * gap, horn(note, gap)) for index, note in enumerate(notes)),
               at(len(notes) * gap, held))


def applause(seconds):
    def clap(chance):
        return struck(hiss(.07, chance.uniform(900, 2100), 1.6, chance.random()), chance.uniform(.4, 1))

    return shaped(scatter(seconds, round(seconds * 42), clap), (.6, 1, 1, .8, .4, 0))


def well_done():
    return mix(applause(1.9), chime("C5 E5 G5 C6", .09, .7, level=.45))


def hooray():
    return mix(fanfare("G4 C5 E5", "C5 E5 G5"), at(.35, voices.cheer()), at(.5, scaled(applause(1.5), .9)))


def coins():
    """One clink for each of the eight coins that fly."""
    return chime("E6 G6 E6 A6 G6 C7 A6 C7", .07, .28, METAL)


def magic(notes, seconds):
    return mix(chime(notes, .045, .45), whoosh(seconds, (1200, 3400), .25))


def box_opens():
    return mix(blip(.14, (220, 620), 1.4), at(.1, magic("G5 A5 C6 E6 G6 C7", .5)))


def game_starts():
    return mix(chime("C5 G5 E5 C6", .085, .3, WOOD), at(.34, chime("C6 E6 G6", .015, .8, level=.55)))


def resources():
    yield from one_shots({
        "sound/wancheng.mp3": (NORMAL, chime, "G5 C6 E6", .07, .55),
        "sound/chuxian.mp3": (NORMAL, magic, "E6 C6 G6 E6 C7", .3),
        "sound/lingling.mp3": (NORMAL, chime, "G6 E6 G6 E6 G6 C7", .08, .6),
        "sound/huanzhuang.mp3": (NORMAL, magic, "C5 D5 E5 G5 A5 C6 D6 E6 G6 A6 C7", .8),
        "sound/huanzhuang_duan.mp3": (NORMAL, magic, "A5 C6 D6 G6", .25),
        "sound/jinbifei.mp3": (NORMAL, coins),
        "sound/guzhang.mp3": (NORMAL, well_done),
        "sound/hecai.mp3": (PROUD, hooray),
        "sound/kaichang/kaishi.mp3": (PROUD, game_starts),
        "sound/m_xuanzebingren/kaihezi.mp3": (PROUD, box_opens),
        "sound/m_zhenduan/chenggong.mp3": (NORMAL, chime, "A5 E6", .11, .6),
        "sound/m_zhenduan/wancheng.mp3": (PROUD, fanfare, "E5 D5 E5 G5", "E5 G5 C6"),
    })
    yield from loops({"sound/lizilingling.mp3": (2, sparkles)})
