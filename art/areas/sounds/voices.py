"""The patients and the germs: a buzz at the voice's pitch, shaped into vowels by three resonances."""

from math import exp, sin

from .mastering import NORMAL, one_shots
from .synth import at, band, mix, noise, phases, scaled, shaped

# The three formants of each sound in a man's voice. "m" is a hum and "l" stands for any soft consonant.
FORMANTS = {
    "a": (760, 1200, 2500),
    "e": (540, 1800, 2500),
    "i": (310, 2200, 2900),
    "o": (500, 860, 2400),
    "u": (330, 740, 2300),
    "l": (340, 1150, 2700),
    "m": (250, 500, 2200),
}
FORMANT_LEVELS = (1, .9, .4)
FORMANT_SHARPNESS = (4, 7, 10)
BRIGHTNESS = 16  # how narrow each puff of the vocal folds is
SPOKEN = (.35, 1, 1, .85, .6, 0)
BARKED = (.3, 1, .6, .25, 0)

# A voice: (pitch, formants against a man's, vibrato).
OFFICE_WORKER = (175, 1.02, (5, .008))
MODEL = (290, 1.17, (5.5, .012))
OLD_MAN = (140, .96, (7, .035))
CHILD = (380, 1.32, (6, .01))
YOUTH = (245, 1.12, (6, .015))
CAT = (560, 1.45, (7, .012))
DOG = (300, 1, (45, .05))
COW = (135, .9, (5, .012))
PET = (520, 1.4, (24, .05))
GERM = (640, 1.05, (15, .06))


def say(voice, vowels, seconds, melody, loudness=SPOKEN, breath=.08):
    """Glides through two or more vowels; the melody is a contour of factors on the voice's pitch."""
    pitch, size, vibrato = voice
    angles = phases(seconds, [pitch * factor for factor in melody], vibrato)
    buzz = [exp(BRIGHTNESS * (sin(angle) - 1)) for angle in angles]
    air = mix(buzz, shaped(noise(seconds), (breath * 3, *[breath / 3] * 4)))
    tracks = zip(*(FORMANTS[vowel] for vowel in vowels))
    sound = mix(*(scaled(band(air, [hertz * size for hertz in track], sharpness), level)
                  for track, sharpness, level in zip(tracks, FORMANT_SHARPNESS, FORMANT_LEVELS)))
    return shaped(scaled(sound, 1 / max(map(abs, sound))), loudness)


def hello(voice):
    return mix(say(voice, "eeel", .17, (1.1, 1.25, 1.2), (0, .8, 1, .6), breath=.2),
               at(.15, say(voice, "loou", .36, (1.05, .95, 1, 1.2))))


def hi(voice):
    return say(voice, "aaaei", .45, (1, 1.35, 1.25, 1.05, 1.1), (0, .9, 1, .9, .6, 0), breath=.2)


def ouch(voice, vowels):
    """Surprised rather than hurt."""
    return say(voice, vowels, .45, (1, 1.25, 1.15, .98, .88))


def laugh(voice, vowel, times, gap):
    def syllable(index):
        height = 1.35 - .07 * index
        seconds = gap * (1.5 if index == times - 1 else .8)
        return say(voice, vowel * 2, seconds, (height, height * 1.04, height * .9), BARKED, breath=.25)

    return mix(*(at(index * gap, syllable(index)) for index in range(times)))


def woof_woof():
    return mix(say(DOG, "uaou", .17, (.9, 1.35, 1, .7), BARKED, breath=.3),
               at(.24, say(DOG, "uaou", .2, (1, 1.5, 1.1, .75), BARKED, breath=.3)))


def chirrup():
    """A greeting that suits any of the animals."""
    return mix(say(PET, "mu", .15, (.8, 1)), at(.17, say(PET, "uei", .24, (.9, 1.1, 1.45))))


def cheer():
    """A few children shouting "yay"."""
    return mix(*(at(delay, scaled(say(CHILD, "ieeei", .8, (pitch, pitch * 1.3, pitch * 1.25, pitch)), .6))
                 for delay, pitch in ((0, 1), (.05, .84), (.11, 1.17))))


def resources():
    # The cat, dog and cow have one call for both pain and joy, so it says neither.
    return one_shots({f"sound/{name}.mp3": (NORMAL, *recipe) for name, recipe in {
        "m_xuanzebingren/zhaohu1": (hello, OFFICE_WORKER),
        "m_xuanzebingren/zhaohu2": (hi, MODEL),
        "m_xuanzebingren/zhaohu3": (hello, OLD_MAN),
        "m_xuanzebingren/zhaohu4": (hello, CHILD),
        "m_xuanzebingren/zhaohu5": (chirrup,),
        "m_zhenduan/a1": (ouch, YOUTH, "aaou"),
        "m_zhenduan/a2": (ouch, MODEL, "oaaa"),
        "m_zhenduan/a3": (say, CAT, "mieaaou", .65, (.85, 1.1, 1.25, 1.15, .95, .8)),
        "m_zhenduan/a4": (woof_woof,),
        "m_zhenduan/a5": (say, COW, "mmuooou", .95, (.85, 1, 1.18, 1.2, 1.12, .85)),
        "m_zhenduan/xiao1": (laugh, OFFICE_WORKER, "a", 4, .16),
        "m_zhenduan/xiao2": (laugh, MODEL, "i", 4, .13),
        "m_zhenduan/xiao3": (laugh, OLD_MAN, "o", 3, .22),
        "m_zhenduan/xiao4": (laugh, CHILD, "e", 5, .115),
        "m_zhenliao/chongzijiao": (say, GERM, "ueeu", .32, (1, 1.45, 1.3, .75)),
        "m_zhenliao/outu": (say, (210, 1.1, (19, .09)), "mleee", .42, (1.1, 1.15, .95, .75)),
    }.items()})
