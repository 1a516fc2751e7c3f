"""Every text in each language, and the chooser."""

from art.kit import palette as c
from art.kit.layouts import CENTRE_X, SHORT_HEIGHT, centred, dialog, panel_picture, pill_picture, screen
from art.kit.shapes import speech_bubble
from art.kit.svg import circle, curve, ellipse, group, text
from art.pipeline import Layout, Texts, node, sprite

CHINESE, ENGLISH = 1, 2
FILE_WORDS = {CHINESE: "zhongwen", ENGLISH: "yingyu"}

# Each entry is (Chinese, English).
MESSAGES = {
    "jinbibugou": ("金币不够啦！", "Not enough coins!"),
    "jiesuobingrentiaojiao1": ("一共治好", "Cure"),
    "jiesuobingrentiaojiao2": ("位病人，\n这位朋友就会来！", "patients in all and this friend will come!"),
    "jiesuojibingtiaojiao": ("等这位朋友来了，\n就能认识这种牙病！", "Meet this friend to find out!"),
    "xinshou1": ("病人牙疼啦！\n点一点，帮帮他！", "Toothache! Tap here to help."),
    "xinshou2": ("点一点，\n查一查牙齿！", "Tap to scan the teeth!"),
    "xinshou3": ("有新朋友啦！\n点这里看一看！", "A new friend! Tap to see."),
    "shipin_nengzuowujiabei": ("看视频，让作物快快长大", "Watch a video to speed up your crops"),
    "shipin_nengliang": ("看视频，获得能量", "Watch a video for energy"),
}

# In order of illness id: the two names, and the cures that earn its medal.
ILLNESSES = (
    ("黄牙", "Yellow teeth", 5), ("牙垢", "Plaque", 5), ("塞牙", "Stuck food", 5), ("蛀牙", "Cavity", 3),
    ("断牙", "Broken tooth", 3), ("缺牙", "Missing tooth", 3), ("牙周炎", "Sore gums", 3),
    ("牙齿不齐", "Crooked teeth", 3), ("口臭", "Bad breath", 5), ("脓包", "Abscess", 3), ("牙结石", "Tartar", 3),
    ("寄生虫", "Worms", 3),
)

ACHIEVEMENTS = (
    ("完成第一次治疗", "Finish your first treatment"),
    *((f"治好{chinese} {cures} 次", f"{english}: cure it {cures} times")
      for chinese, english, cures in ILLNESSES),
    ("认识 2 位新病人", "Meet 2 new patients"),
    ("认识所有病人", "Meet every patient"),
    ("完成 10 次看诊", "Complete 10 visits"),
    ("集齐其他所有奖牌", "Win all the other medals"),
)

NAMES = {CHINESE: ("中文", "中", c.ROSE), ENGLISH: ("English", "En", c.SKY)}


def _texts(language):
    entries = dict(MESSAGES)
    for prefix, table in (("jibing", ILLNESSES), ("chengjiu", ACHIEVEMENTS)):
        entries.update({f"{prefix}{number}": entry for number, entry in enumerate(table, 1)})
    return {key: entry[language - 1] for key, entry in entries.items()}


def _globe():
    return (circle(0, 0, 50, c.AQUA) + ellipse(0, 0, 22, 50, width=4)
            + curve("M-50 0H50M-41-27Q0-17 41-27M-41 27Q0 17 41 27", width=4))


def _chooser():
    board = panel_picture("language/board.png", 500, 500, c.VIOLET, group(_globe(), at=(0, -150)))
    choices = (sprite(pill_picture(f"language/choice_{language}.png", colour, "", name, 340), "language",
                      tag=language,
                      at=(CENTRE_X, 644 - 124 * language)) for language, (name, _, colour) in NAMES.items())
    return dialog(board, *choices, at=(CENTRE_X, SHORT_HEIGHT / 2), height=SHORT_HEIGHT)


def _chooser_button():
    bubbles = (sprite(centred(f"language/bubble_{language}.png", 120, 128,
                              speech_bubble(96, 80, (-34, 56), colour),
                              text(sign, 0, 0, 42)), tag=language)
               for language, (_, sign, colour) in NAMES.items())
    return screen(node("paopao", at=(606, 220)).add(*bubbles), height=SHORT_HEIGHT)


def resources():
    for language, word in FILE_WORDS.items():
        yield Texts(f"language/language_{word}.xml", _texts(language))
    yield Layout("language/language.csb", _chooser())
    yield Layout("language/language_paopao.csb", _chooser_button())
