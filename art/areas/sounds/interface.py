"""Buttons, popups, trays and the things that come and go on every screen."""

from .mastering import GENTLE, NORMAL, one_shots
from .synth import WOOD, at, bell, blip, chime, hiss, mix, shaped, struck, tone, whoosh


def button():
    return mix(bell("G5", .14, WOOD), struck(hiss(.025, 2200), .3))


def soft_tap():
    return mix(blip(.1, (420, 700)), at(.05, blip(.12, (620, 900), .6)))


def popup(notes, sweep):
    """Notes and air that go up as it opens and down as it closes."""
    return mix(chime(notes, .055, .25, WOOD), whoosh(.22, sweep, .25))


def tray_arrives():
    return mix(whoosh(.28, (500, 1600), .45), at(.2, bell("C6", .3, WOOD, .8)))


def wrong_tool():
    """A friendly "uh-oh", not a buzzer."""
    def hum(seconds, pitch):
        return shaped(tone(seconds, pitch, (1, .35, .12)), (.7, 1, .8, 0))

    return mix(hum(.13, (380, 392, 392)), at(.15, hum(.24, (335, 330, 305))))


def pick_up(low, high):
    return shaped(tone(.14, (low, low * 1.15, high), (1, .15)), (.5, 1, .6, 0))


def bubble_up():
    return blip(.2, (300, 850, 1300))


def bubble_bursts():
    return mix(blip(.07, (800, 1900)), struck(hiss(.03, 2600), .35))


def logo_flies_in():
    """Lasts until the logo lands."""
    slide = shaped(tone(.65, (390, 520, 780, 1050), vibrato=(9, .015)), (0, .4, .5, .4, 0))
    return mix(whoosh(.65, (350, 900, 2000), .6), slide)


def camera():
    def leaf(pitch):
        return mix(struck(hiss(.06, pitch, 2)), blip(.05, (pitch / 3, pitch / 4), .5))

    return mix(leaf(2600), at(.03, whoosh(.08, 1500, .2)), at(.11, leaf(1900)))


def resources():
    return one_shots({
        "sound/click_btn.mp3": (NORMAL, button),
        "sound/doudou.mp3": (NORMAL, soft_tap),
        "sound/caidanchu.mp3": (NORMAL, popup, "C5 E5 G5", (600, 1800)),
        "sound/caidantui.mp3": (NORMAL, popup, "G5 E5 C5", (1800, 600)),
        "sound/yinsizhengce_res/tanchukuang.mp3": (GENTLE, popup, "G4 D5", (500, 1200)),
        "sound/yinsizhengce_res/tanjinkuang.mp3": (GENTLE, popup, "D5 G4", (1200, 500)),
        "sound/daojuchuxian.mp3": (GENTLE, tray_arrives),
        "sound/cuowutishi.mp3": (NORMAL, wrong_tool),
        "sound/drop_music.mp3": (GENTLE, pick_up, 440, 784),
        "sound/m_zhenduan/tuo.mp3": (GENTLE, pick_up, 587, 1047),
        "sound/m_zhenduan/dianji.mp3": (NORMAL, chime, "E5 A5", .06, .18, WOOD),
        "sound/m_zhenduan/jinru.mp3": (NORMAL, popup, "G4 C5 D5 G5 . C6", (400, 1500)),
        "sound/maopao.mp3": (NORMAL, bubble_up),
        "sound/NTPNG/Nc/qipao.mp3": (NORMAL, bubble_bursts),
        "sound/m_kaichang/feiru.mp3": (NORMAL, logo_flies_in),
        "sound/printscreen/xiangji.mp3": (NORMAL, camera),
        "sound/m_xuanzebingren/dingdong.mp3": (NORMAL, chime, "E5 C5", .24, 1),
    })
