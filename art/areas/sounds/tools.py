"""The clinic's instruments. Machines purr and bubble: nothing whines like a real drill."""

from math import cos, pi, sin

from .mastering import GENTLE, NORMAL, loops, one_shots
from .synth import (METAL, WOOD, at, bell, blip, bubbles, chime, count, hiss, mix, pulsing, scaled, shaped,
                    spread, struck, tone, whoosh)

OVERLAP = .2


def endless_hiss(seconds, centre, level, sharpness=1.5):
    """Noise for a loop: it fades in, and runs over by as much to fade out on top of its own start."""
    samples = scaled(hiss(seconds + OVERLAP, centre, sharpness), level)
    for index, angle in enumerate(spread((0, pi / 2), count(OVERLAP))):
        samples[index] *= sin(angle)
        samples[count(seconds) + index] *= cos(angle)
    return samples


def drill(seconds):
    motor = tone(seconds, 196, (.7, 1, .45, .25, .1), vibrato=(3, .02))
    return mix(pulsing(motor, 22, .45), endless_hiss(seconds, 1300, .18))


def scaler(seconds):
    return mix(pulsing(tone(seconds, 330, (1, .3, .25)), 11, .75), endless_hiss(seconds, 2400, .12))


def lamp(seconds):
    """A warm chord that shimmers."""
    return mix(tone(seconds, 262, (1, .2)), pulsing(tone(seconds, 392), 2, .6),
               pulsing(tone(seconds, 659, (.45,)), 5, .9))


def scanner(seconds):
    """Falls and rises with the bar, with a ping at each turn."""
    sweep = pulsing(tone(seconds, (524, 392, 524), (.5, .08)), 8, .7)
    return mix(sweep, at(.02, chime("G5 E5", seconds / 2, .6, level=.7)))


def spray(seconds):
    return mix(endless_hiss(seconds, 1750, 1, 1.3), bubbles(seconds, 24, 700, 1400, .45))


def suction(seconds):
    """The last of a drink through a straw."""
    return mix(pulsing(endless_hiss(seconds, 850, 1, 3), 15, .7), bubbles(seconds, 20, 350, 650, .5))


def gargle(seconds):
    throat = pulsing(tone(seconds, 220, (.3, .3, .15), vibrato=(2, .04)), 13, .9)
    return mix(bubbles(seconds, 32, 240, 520), throat)


def needle(seconds):
    """Little sips, each higher than the last."""
    pitches = (520, 590, 660, 780, 880)
    return mix(*(at(.02 + index * seconds / len(pitches), blip(.16, (pitch, pitch * 1.6)))
                 for index, pitch in enumerate(pitches)))


def footsteps(seconds):
    def step(pitch):
        return mix(blip(.13, (pitch, pitch * .6)), struck(hiss(.06, pitch * 3), .35))

    return mix(at(.02, step(330)), at(.02 + seconds / 2, step(400)))


def switch():
    return mix(blip(.035, (1300, 1000)), at(.055, blip(.06, (800, 650))), struck(hiss(.02, 2500), .5))


def dip():
    return mix(blip(.14, (450, 1150)), at(.08, blip(.09, (900, 1500), .35)), whoosh(.12, 1500, .12))


def brush():
    strokes = mix(whoosh(.15, (2000, 3000)), at(.14, whoosh(.15, (2700, 1700), .85)))
    return pulsing(strokes, 70, .45)


def floss():
    """A plucked thread."""
    return mix(struck(tone(.27, (370, 440, 450), (1, .5, .3, .15))), whoosh(.15, (1500, 2600), .15))


def wiggle():
    """A rubbery squeak to and fro."""
    return shaped(tone(.26, (420, 600, 440, 560, 400), (1, .3, .1), (38, .04)), (.3, 1, .3, .9, 0))


def ratchet():
    return chime("C5 D5 E5 G5", .06, .08, WOOD)


def tooth_pops_out():
    stretch = shaped(tone(.12, (280, 460), (1, .3)), (0, .4, .2))
    return mix(stretch, at(.12, blip(.12, (380, 1300), 1.6)), at(.22, bell("C6", .45, level=.5)))


def plop():
    """Serves both a crumb in the dish and the gift box on the floor."""
    return mix(blip(.2, (380, 190, 160)), bell("E5", .16, METAL, .3), at(.12, blip(.1, (420, 280), .35)))


def pluck_crumb():
    return mix(bell("E6", .06, METAL, .4), at(.03, blip(.12, (550, 1250))))


def resources():
    # Rubbing sounds start anew every 0.3 s, so they end before that.
    yield from one_shots({
        "sound/shua.mp3": (GENTLE, whoosh, .27, (900, 1900, 1300)),
        "sound/m_zhenliao/shuaya.mp3": (GENTLE, brush),
        "sound/m_zhenliao/yaxian.mp3": (GENTLE, floss),
        "sound/m_zhenliao/huangdong.mp3": (GENTLE, wiggle),
        "sound/m_zhenliao/yagen.mp3": (GENTLE, ratchet),
        "sound/m_zhenliao/kaiguan.mp3": (GENTLE, switch),
        "sound/m_zhenliao/zhanye.mp3": (NORMAL, dip),
        "sound/m_zhenliao/bachu.mp3": (NORMAL, tooth_pops_out),
        "sound/m_zhenliao/laji.mp3": (NORMAL, plop),
        "sound/m_zhenliao/zanwu.mp3": (NORMAL, pluck_crumb),
        "sound/m_zhenliao/daojishi.mp3": (NORMAL, chime, "A5 E5 A5 E5 A5 E5", .2, .15, WOOD),
    })
    yield from loops({
        "sound/pentou.mp3": (2, spray),
        "sound/m_xuanzebingren/zolu.mp3": (.6, footsteps),
        "sound/m_zhenduan/saomiao.mp3": (2, scanner),
        "sound/m_zhenliao/damo.mp3": (1, drill),
        "sound/m_zhenliao/zhendong.mp3": (1, scaler),
        "sound/m_zhenliao/ziwaideng.mp3": (1, lamp),
        "sound/m_zhenliao/xishui.mp3": (2, suction),
        "sound/m_zhenliao/shukou.mp3": (2, gargle),
        "sound/m_zhenliao/zhen.mp3": (1, needle),
    })
