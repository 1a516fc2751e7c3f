"""The pages for parents, in Chinese and English: consent, the policy button and customer service."""

from art.areas.common.curtain import BACKDROP
from art.areas.common.languages import CHINESE, ENGLISH
from art.kit import icons, palette as c
from art.kit.layouts import (CENTRE_X, SHORT_HEIGHT, area, centred, dialog, middle, panel_picture,
                             pill_picture, screen)
from art.kit.shapes import face
from art.kit.svg import box, circle, curve, group, line, mirrored, rect, shaded, text
from art.kit.widgets import ribbon, round_button
from art.pipeline import Layout, sprite

PAGE_CENTRE = (CENTRE_X, SHORT_HEIGHT / 2)
PAGE_WIDTH = 600
TEXT_LEFT = -254
BACKDROP_SCALE = 1.7  # still covers the tallest and the widest screens

CONSENT = (
    ("游戏进度保存在本设备上。游戏可能显示广告和",
     "推荐，为此联网（启动时也会），并可能请求设",
     "备权限。请先阅读以下政策，再决定是否同意。"),
    ("Progress is saved on this device. The game may",
     "show ads and suggestions, go online for them",
     "(also at start-up) and ask for device permissions.",
     "Please read these policies before you decide."),
)
SERVICE = (
    ("遇到问题或有建议？请通过您获取本游戏的商店", "或网页联系我们。"),
    ("A problem or an idea? Please get in touch through", "the store or page where you got this game."),
)
PERMISSION = (("允许游戏请求设备权限",), ("Let the game ask for", "device permissions"))


def _paragraphs(both, top):
    """The Chinese lines, and under them the English ones."""
    chinese, english = both
    english_top = top + 36 * len(chinese) + 4
    styles = ((chinese, top, 24, 36, c.INK), (english, english_top, 21, 29, c.tint(c.INK, 0.15)))
    return group(text(words, TEXT_LEFT, start + row * pitch, size, colour, None, anchor="start", bold=False)
                 for lines, start, size, pitch, colour in styles for row, words in enumerate(lines))


def _shield():
    outline = "M0-28Q12-20 25-20C26 6 18 20 0 29C-18 20-26 6-25-20Q-12-20 0-28Z"
    return shaded(outline, c.MINT, offset=(-5, 0), width=4) + curve("M-10 0L-3 8L11-8", c.WHITE, 6)


def _headset():
    return (circle(0, 2, 23, c.WHITE, width=4) + group(face("smile"), at=(0, 6), scale=0.55)
            + curve("M-27 0C-28-36 28-36 27 0M27 10Q26 28 8 28") + circle(6, 28, 4, c.ROSE, width=3)
            + mirrored(rect(-33, -8, 12, 22, c.GOLD, 6, width=3.5)))


def _link(name, chinese, english, at):
    picture = centred(f"yinsizhengce_res/{name}.png", 524, 92, box(516, 84, c.ICE, 24, c.BLUE, 3),
                      group(_shield(), at=(-212, 0), scale=0.85),
                      text(chinese, -170, -16, 26, c.NAVY, None, anchor="start"),
                      text(english, -170, 18, 21, c.NAVY, None, anchor="start", bold=False),
                      curve("M216-13L229 0L216 13", c.NAVY, 6))
    return sprite(picture, name, at=at)


def _switch(at):
    """Each half is named after what a touch on it does: "btn_disagree" shows the switch on."""
    states = (("btn_agree", c.GREY, -1, icons.cross, False), ("btn_disagree", c.MINT, 1, icons.tick, True))
    return [sprite(centred(f"kefu/{name}.png", 150, 92, box(136, 72, colour, 36),
                           group(circle(0, 0, 28, c.WHITE, width=4), group(icon(colour), scale=0.6),
                                 at=(32 * side, 0))),
                   name, at=at, visible=shown) for name, colour, side, icon, shown in states]


def _title(words, colour, y, width=410):
    return group(ribbon(width, words, colour, 68), at=(0, y))


def _consent_page():
    board = panel_picture("yinsizhengce_res/consent.png", PAGE_WIDTH, 780, c.SKY,
                          _title("致家长 For parents", c.ROSE, -318), _paragraphs(CONSENT, -228))
    agree = pill_picture("yinsizhengce_res/agree.png", c.MINT, icons.tick(), "同意 Agree", 262)
    leave = pill_picture("yinsizhengce_res/disagree.png", c.ORANGE, icons.cross(), "退出 Leave", 262)
    return sprite(board, "di", at=PAGE_CENTRE).add(
        _link("yinsi_lianjie", "隐私政策", "Privacy policy", middle(board, 0, -56)),
        _link("yinsi_ertong_lianjie", "儿童隐私政策", "Children's privacy policy", middle(board, 0, -156)),
        sprite(leave, "disagree", at=middle(board, -139, -290)),
        sprite(agree, "agree", at=middle(board, 139, -290)))


def _permission_page():
    board = panel_picture("yinsizhengce_res/permission.png", PAGE_WIDTH, 440, c.SKY,
                          _title("权限 Permissions", c.ROSE, -148), _paragraphs(PERMISSION, -48))
    ok = pill_picture("yinsizhengce_res/ok.png", c.MINT, icons.tick(), "好 OK")
    return sprite(board, "quanxian_root", at=PAGE_CENTRE, visible=False).add(
        *_switch(middle(board, 180, 14)), sprite(ok, "btn_ok", at=middle(board, 0, -130)))


def _service_page():
    board = panel_picture("kefu/board.png", PAGE_WIDTH, 540, c.MINT, _title("客服 Help", c.SKY, -194, 310),
                          _paragraphs(SERVICE, -96), line(TEXT_LEFT, 62, -TEXT_LEFT, 62, c.SAND, 4),
                          _paragraphs(PERMISSION, 116))
    return dialog(board, *_switch((CENTRE_X + 180, PAGE_CENTRE[1] - 148)), at=PAGE_CENTRE,
                  height=SHORT_HEIGHT)


def _policy_button(at):
    def button(language, words):
        picture = centred(f"yinsizhengce/button_{language}.png", 210, 88, box(196, 56, c.PAPER, 28, width=4),
                          group(_shield(), at=(-66, 0), scale=0.66), text(words, 18, 0, 26, c.INK, None))
        return sprite(picture, tag=language, visible=language == CHINESE)

    buttons = area("yinsizhengce", 0, 0, at=at).add(button(CHINESE, "隐私政策"), button(ENGLISH, "Privacy"))
    return screen(buttons, height=SHORT_HEIGHT)


def resources():
    backdrop = sprite(BACKDROP, at=PAGE_CENTRE, scale=BACKDROP_SCALE)
    yield Layout("yinsizhengce_res/yinsi_view_shu.csb",
                 screen(backdrop, _consent_page(), _permission_page(), height=SHORT_HEIGHT))
    yield Layout("yinsizhengce/yinsizhengce_shuping.csb", _policy_button((CENTRE_X, 50)))
    yield Layout("yinsizhengce/yinsizhengce_hengping.csb", _policy_button((560, 50)))
    service = centred("kefu/button.png", 110, 120, round_button(c.SKY, _headset(), 92, "客服"))
    yield Layout("kefu/kefu_shu_btn.csb", screen(sprite(service, "kefu", at=(64, 960)), height=SHORT_HEIGHT))
    yield Layout("kefu/kefu_shu.csb", _service_page())
