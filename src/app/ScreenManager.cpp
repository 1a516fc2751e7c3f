/*
 * Replaces one screen with another. changeScene notes the new scene and ends what belongs to the
 * old one; then the old screen is removed and loadingCallBack builds the next, either at once or
 * in timed steps behind a curtain. currentScene_ carries the choice across that wait, so it is set
 * first and read again when the screen is built. The remaining methods work out scales for fitting
 * pictures to the window and look up a node's scale and visibility.
 */
#include "app/ScreenManager.h"

#include "app/ButtonLayer.h"
#include "app/ButtonNullLayer.h"
#include "app/DataManager.h"
#include "app/EffectLayer.h"
#include "app/HeadLayer.h"
#include "app/LoadingView.h"
#include "app/LogoView.h"
#include "app/MainLayer.h"
#include "app/UiLayer.h"
#include "app/XinShouLayer.h"
#include "app/ZhuXinXiView.h"
#include "bridge/PingFenManager.h"
#include "bridge/PingFenView.h"
#include "bridge/SDKManager.h"
#include "clinic/HomeView.h"
#include "clinic/diagnosis/ZhenDuanView.h"
#include "clinic/waiting/XuanZeView.h"
#include "decoration/ZhanShiView.h"
#include "decoration/ZhuangShiView.h"
#include "dormant/handle/SelectOperateManager.h"
#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "framework/DropView.h"
#include "framework/SUIManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"
#include "treatment/ZhiLiaoView.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kInterstitialDelay = 0.5f;
constexpr float kRatingPromptDelay = 1.5f;

// The curtain's timeline: each wait counts from the step before.
constexpr float kWaitToClear = 0.6f;
// Clearing comes at 0.6 s, after the curtain's fade-in of 0.5 s, so the old screen is not seen
// vanishing. Purging follows at 1.0 s, building at 1.5 s and the dissolve at 1.7 s.
constexpr float kWaitToPurge = 0.4f;
constexpr float kWaitToBuild = 0.5f;
constexpr float kWaitToDissolve = 0.2f;

/// What goes with a screen.
struct Screen {
    bool hasBanner = false;
    bool hasCoinPanel = false;
    // Null for a scene without a view; the main layer then stays empty.
    Owned<Node> (*build)() = nullptr;
};

// Turns each view into an Owned<Node>, so that one type of function pointer fits them all.
template <class View>
Owned<Node> build() {
    return create<View>();
}

Screen screenOf(CURRENTSCENE scene) {
    switch (scene) {
    case CURRENTSCENE::Logo:
        return {.build = build<LogoView>};
    case CURRENTSCENE::Home:
        return {.build = build<HomeView>};
    case CURRENTSCENE::XuanZe:
        return {.hasBanner = true, .hasCoinPanel = true, .build = build<XuanZeView>};
    case CURRENTSCENE::ZhenDuan:
        return {.hasBanner = true, .build = build<ZhenDuanView>};
    case CURRENTSCENE::ZhiLiao:
        return {.hasBanner = true, .hasCoinPanel = true, .build = build<ZhiLiaoView>};
    case CURRENTSCENE::ZhuangShi:
        return {.hasBanner = true, .hasCoinPanel = true, .build = build<ZhuangShiView>};
    case CURRENTSCENE::ZhanShi:
        return {.hasBanner = true, .hasCoinPanel = true, .build = build<ZhanShiView>};
    default:
        return {};
    }
}

void removeScreen() {
    // Forgets the screen before its node goes, so getUINode gives null until the next one is
    // added.
    MainLayer::getInstance().setUINode(nullptr);
    MainLayer::getInstance().removeAllChildren();
    // Whoever held the lock, also since the change began, will never get to release it.
    EffectLayer::getInstance().setIsTouchOff(false);
}

// Leaves the effect layer's children alone, because the curtain that runs this step is one of
// them. The button bar stays too and is set up anew by its own changeScene.
void clearLayers() {
    SoundManager::getInstance().stopAllEffect();
    UiLayer::getInstance().removeAllChildren();
    removeScreen();
    ButtonNullLayer::getInstance().removeAllChildren();
    HeadLayer::getInstance().removeAllChildren();
    XinShouLayer::getInstance().removeAllChildren();
    LanguageManager::getInstance().setIsXiuGai(false);
}

void promptForRatingIfDue() {
    if (PingFenManager& rating = PingFenManager::getInstance(); rating.getChuXianNum() >= 1) {
        // Reset before the wait, so another scene change within those 1.5 s does not ask twice.
        // The timer sits on the main layer, which outlives the screens.
        rating.setChuXianNum(0);
        MainLayer::getInstance().after(kRatingPromptDelay,
                                       [] { UiLayer::getInstance().addSUINode(create<PingFenView>()); });
    }
}

// Multiplies the scales from the node up to the root: 0.5 inside a parent of 3 under a root of 1
// gives 1.5.
Vec2 scaleOnScreen(const Node& node) {
    return node.parent() ? node.scale() * scaleOnScreen(*node.parent()) : node.scale();
}

} // namespace

ScreenManager& ScreenManager::getInstance() {
    static ScreenManager instance;
    return instance;
}

void ScreenManager::changeScene(CURRENTSCENE scene, bool withLoading) {
    DataManager::getInstance().setIsKanShiPin(false);
    SUIManager::getInstance().setSUIView_index(0);
    SelectOperateManager::getInstance().removeSelectOperate();
    SDKManager::getInstance().hideBanner();
    // From here on getCurrentScene names the new scene, although the old screen may stand for
    // another 0.6 s.
    currentScene_ = scene;
    // The timer runs on the scene, so clearing the layers does not cancel it.
    stage().scene().after(kInterstitialDelay, [] { SDKManager::getInstance().showChaYeAds(); });
    ButtonLayer::getInstance().setNextVisible(false);
    // Comes before the effect layer is emptied, because the dragged copy lives there. Emptying it
    // also removes a curtain left from an earlier change.
    DropView::abortDrag();
    EffectLayer::getInstance().removeAllChildren();

    if (withLoading) {
        changeBehindCurtain();
    } else {
        // Without a curtain only the screen itself is removed: popups and guide hands stay, and
        // the caches are not purged.
        removeScreen();
        loadingCallBack();
    }
}

void ScreenManager::changeBehindCurtain() {
    // The steps run on the curtain, so a newer change, which removes it, cancels them.
    LoadingView& curtain = EffectLayer::getInstance().addChild(create<LoadingView>(), EffectLayer::kCurtainZ);
    // Caches are purged between clearing and building, when the old screen is gone and the new one
    // has not loaded its pictures. The last step may hold the curtain by reference, since it runs
    // on the curtain.
    curtain.run(sequence(delay(kWaitToClear), call(clearLayers),                    //
                         delay(kWaitToPurge), call([] { engine().purgeCaches(); }), //
                         delay(kWaitToBuild), call([this] { loadingCallBack(); }),  //
                         delay(kWaitToDissolve), call([&curtain] { curtain.onClear(); })));
}

void ScreenManager::loadingCallBack() {
    const Screen screen = screenOf(currentScene_);
    if (currentScene_ != CURRENTSCENE::Logo) {
        SoundManager::getInstance().playBgSound("sound/bg.mp3");
    }
    stage().scene().child(ZhuXinXiView::kName).setVisible(screen.hasCoinPanel);
    // Must come before the view is built: it hides "next", and would undo a screen that shows the
    // button while being built.
    ButtonLayer::getInstance().changeScene();

    if (currentScene_ == CURRENTSCENE::Logo) {
        SDKManager::getInstance().onAllInit();
    } else if (currentScene_ == CURRENTSCENE::Home) {
        DataManager::getInstance().setFirstHome(true);
    }
    // changeScene has hidden the banner, so screens without one need no step here.
    if (screen.hasBanner) {
        SDKManager::getInstance().showBanner();
    }
    if (screen.build) {
        MainLayer::getInstance().addUINode(screen.build());
    }
    engine().prepareLargePictures();
    promptForRatingIfDue();
}

// The larger scale covers the window and may cut off edges. A 500 by 1000 design in a 1000 by 1500
// window has scales 2 and 1.5, so this gives 2.
float ScreenManager::getScreenBigScale(Size design) const {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

// The smaller scale keeps the whole design in view and may leave a margin; the same example gives
// 1.5.
float ScreenManager::getScreenSmallScale(Size design) const {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenFullScaleX(float designWidth) const {
    return windowSize().width / designWidth;
}

float ScreenManager::getScreenFullScaleY(float designHeight) const {
    return windowSize().height / designHeight;
}

float ScreenManager::getScreenNodeScaleX(const Node& node) const {
    return scaleOnScreen(node).x;
}

float ScreenManager::getScreenNodeScaleY(const Node& node) const {
    return scaleOnScreen(node).y;
}

// Asks the parent and leaves out the node's own flag. A node without a parent counts as visible.
bool ScreenManager::getScreenNodeVisible(const Node& node) const {
    return !node.parent() || node.parent()->isShown();
}

} // namespace veltrow
