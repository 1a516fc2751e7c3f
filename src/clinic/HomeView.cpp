/*
 * Builds the title screen and leads from it to the XuanZe scene. onRun loads the background, the
 * animation and the layout, adds the badges and the health notice, and starts the opening after a
 * delay. When the title and button have arrived, both begin to pulse. A touch on the start button
 * plays its effects and changes the scene two seconds later.
 */
#include "clinic/HomeView.h"

#include "app/ScreenManager.h"
#include "bridge/KeFuBtnView.h"
#include "bridge/RateUsView.h"
#include "bridge/SDKManager.h"
#include "bridge/YinSiZhengCeShuPingView.h"
#include "bridge/promotion/MoreGamesView.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"
#include "services/LanguageManager.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kLayout = "m_csb/kaichang.csb";

constexpr float kOpeningDelay = 1.5f;
constexpr float kTitleFallSeconds = 0.67f;
constexpr float kButtonPopSeconds = 0.33f;
constexpr float kLeaveDelay = 2;

constexpr std::string_view kHealthNotice = "fcm";
constexpr float kHealthNoticeScale = 1.4f;
constexpr float kHealthNoticeMargin = 50;

} // namespace

void HomeView::onRun() {
    loadUIBg("m_csb/kaichang_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    addChild(ReaderManager::getActionNodeFromStudio("m_csb/kaichang_anim.csb", ALIGNTYPE::BottomCentre,
                                                    SCALETYPE::Fit, true));
    // The layout has to be loaded before ui() can be searched for the titles. addStartAction takes
    // its timeline from the same file, so the timeline matches these nodes.
    loadUI(kLayout, ALIGNTYPE::BottomCentre, SCALETYPE::Fit);
    const bool isChinese = LanguageManager::getInstance().isChinese();
    ui().child("title/cn").setVisible(isChinese);
    ui().child("title/en").setVisible(!isChinese);
    addBadges();
    addHealthNotice();
    after(kOpeningDelay, [this] { addStartAction(); });
}

void HomeView::addBadges() {
    Node& service = add<KeFuBtnView>();
    // Lowers this badge by the top inset, cut to whole units; the other badges keep their own
    // places.
    service.setY(service.y() - std::trunc(topInset()));
    add<RateUsView>();
    add<YinSiZhengCeShuPingView>();
    add<MoreGamesView>();
}

void HomeView::addHealthNotice() {
    Sprite& notice = add<Sprite>(LanguageManager::getInstance().isChinese() ? "fcm.png" : "fcm_en.png");
    // The name is what onTouchBegan uses to find the notice again.
    notice.setName(kHealthNotice);
    notice.setScale(interfaceFactor() * kHealthNoticeScale);
    const Size window = windowSize();
    const float inset = window.width < window.height ? std::trunc(topInset()) : 0;
    // The distance from the top edge to the middle of the notice. The inset counts only in
    // portrait. A picture 100 high in landscape gives 0 + 50 * 1.4 + 50 = 120.
    const float drop = inset + notice.size().height / 2 * kHealthNoticeScale + kHealthNoticeMargin;
    notice.setPosition(fromWorld(window.at({0.5f, 1})) - Vec2{0, drop});
}

void HomeView::addStartAction() {
    ui().run(ReaderManager::getActionFromStudio(kLayout, false), ReaderManager::kTimelineTag);
    SoundManager::getInstance().playEffect("m_kaichang/feiru.mp3");
    // Runs beside the timeline: the sound comes after 0.67 s and the pulsing starts at 1 s, once
    // the button has popped up.
    ui().run(sequence(delay(kTitleFallSeconds), call([] { SoundManager::getInstance().playMaoPao(); }),
                      delay(kButtonPopSeconds), call([this] { addAction(); })));
}

void HomeView::addAction() {
    EffectManager::getInstance().playScale(ui().child("title"));
    EffectManager::getInstance().playScale(ui().child("start"));
}

bool HomeView::onTouchBegan(const Touch& touch) {
    // The notice is tested first and handled at once. Only a touch on the start button returns
    // true.
    if (getIsClickNode(child(kHealthNotice), touch.location)) {
        SDKManager::getInstance().ShowZfcmJiSuan();
        return false;
    }
    if (!pickClickNode({"start"}, touch)) {
        return false;
    }
    SoundManager::getInstance().playClickToolDouDou();
    return true;
}

// The place of the release is not examined, so sliding off the button still starts the game.
void HomeView::onTouchEnded(const Touch&) {
    clearEvent(true);
    onStart();
}

void HomeView::onStart() {
    Node& button = ui().child("start");
    SoundManager::getInstance().playEffect("sound/kaichang/kaishi.mp3");
    ParManager::getInstance().addParticle("particle/kaichang/particle_kaishi.plist", button);
    EffectManager::getInstance().playToFlatToInit(button);
    // The wait leaves time for the sound, the particles and the button's animation. The callback
    // captures nothing, so it does not depend on this view.
    button.after(kLeaveDelay, [] { ScreenManager::getInstance().changeScene(CURRENTSCENE::XuanZe); });
}

} // namespace veltrow
