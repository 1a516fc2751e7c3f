/*
 * Runs a visit from the tray of illness icons to the payout. A tap on an icon slides the tray away
 * and starts a mini-game, whose end comes back through addCaoZuoEnd; that ticks the icon and
 * either brings the tray back or, with nothing left to treat, makes the open mouth the next thing
 * to tap. Closing the mouth shows the pay, which a video may multiply before it is paid out and
 * the scene changes. Progress lives in the nodes: a tick on an icon, the view's own opacity, the
 * visible video button and the coin label's number.
 */
#include "treatment/ZhiLiaoView.h"

#include "app/DataManager.h"
#include "app/ScreenManager.h"
#include "bridge/RewardVideoManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "clinic/Pictures.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/NumberLabel.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/JinBiManager.h"
#include "services/LanguageManager.h"
#include "services/LocalManager.h"
#include "services/SoundManager.h"
#include "treatment/MiniGames.h"
#include "treatment/common/Cues.h"

#include <cstdlib>

namespace veltrow {
namespace {

constexpr float kTrayUpY = 100;
constexpr float kTrayDownY = -120;
constexpr float kSlideSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;

/// Where fewer than three icons stand, so that they are centred.
constexpr float kOnlyIconX = 615.5f;
constexpr float kFirstOfTwoX = 509.2f;
constexpr float kSecondOfTwoX = 714.6f;

constexpr float kPanelStartY = -200;
// The slide of 0.5 s plus the coins' pop of 0.3 s, so the button starts to grow as the coins reach
// full size.
constexpr float kNextButtonDelay = 0.8f;
constexpr float kCoinFlightSeconds = 1;

struct VideoOffer {
    std::string_view button;
    std::string_view englishPicture;
    int multiplier;
};

constexpr VideoOffer kUsualOffer{"qian/jinbi/shipin3", "m_yingwen/s_sp_7.png", 6};
constexpr VideoOffer kLuckyOffer{"qian/jinbi/shipin4", "m_yingwen/s_sp_6.png", 7};
constexpr int kLuckyVisitsInTen = 3;

const std::vector<int>& illnesses() {
    return JiBingManager::getInstance().xuanZeJiBing;
}

/// An icon's tag is its place in the visit's list. 0 for an icon beyond the list.
int illnessOf(const Node& icon) {
    return JiBingManager::getInstance().illnessAt(icon.tag());
}

} // namespace

void ZhiLiaoView::onRun() {
    loadUIBg("m_csb/zhiliao_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    loadUI("m_csb/zhiliao.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Fit);
    if (!LanguageManager::getInstance().isChinese()) {
        for (const VideoOffer& offer : {kUsualOffer, kLuckyOffer}) {
            ui().child<Sprite>(offer.button).setPicture(offer.englishPicture);
        }
    }
    addBingRen();
    addYaChi();
    bingRenNode->child("xiaozui").setVisible(false);
    bingRenNode->child("xiaozui_xiao").setVisible(false);
    ui().child("tuoban").setZ(1);
    ui().child("qian").setZ(2);
    ui().child("qian").setVisible(false);
    addJiBing();
    // addQian makes one of the buttons visible again, so they are taken away by opacity, which is
    // not set there.
    if (DataManager::getInstance().getIsShouDongGuanBi()) {
        setOpacityOfAll(videoButtons(), OpacityState::kGone);
    }
}

void ZhiLiaoView::addJiBing() {
    const std::size_t count = illnesses().size();
    for (Node& icon : ui().child("tuoban").children()) {
        const int illness = illnessOf(icon);
        // Hidden icons drop out of untreatedIcons, so a place without an illness can't hold up the
        // end of the visit.
        icon.setVisible(illness != 0);
        if (illness == 0) {
            continue;
        }
        icon.child<Sprite>("icon").setPicture(illnessPicture(illness));
        if (count == 1) {
            icon.setX(kOnlyIconX);
            // Once the screen is in the scene: until then its place knows nothing of the banner.
            icon.after(0, [&icon] { hintTap(icon); });
        } else if (count == 2) {
            // Tag 1 goes to x 509.2 and tag 2 to 714.6; with three or more illnesses the icons
            // keep their places from the layout.
            icon.setX(icon.tag() == 1 ? kFirstOfTwoX : kSecondOfTwoX);
        }
    }
}

NodeList ZhiLiaoView::untreatedIcons() const {
    NodeList icons = visibleOnes(ui().child("tuoban").children());
    // A child named duigou is what marks an icon as treated; addCaoZuoEnd relies on tick to supply
    // it.
    std::erase_if(icons, [](const Node& icon) { return icon.find("duigou"); });
    return icons;
}

NodeList ZhiLiaoView::videoButtons() const {
    return {ui().child(kUsualOffer.button), ui().child(kLuckyOffer.button)};
}

bool ZhiLiaoView::onTouchBegan(const Touch& touch) {
    // addGuoGuan takes the opacity off kFull, and that is the sign that the mouth may be tapped.
    const bool isAllTreated = opacity() != OpacityState::kFull;
    setClickNode(firstHit(untreatedIcons(), touch.location));
    if (getClickNode()) {
        HeadManager::getInstance().removeClickHead();
    } else if (isAllTreated && getIsClickNode(bingRenNode->child("dazui/zui"), touch.location)) {
        setClickNode(&bingRenNode->child("dazui"));
    } else if (!pickClickNode({"qian/next"}, touch) && firstHit(videoButtons(), touch.location)) {
        // The offer is recorded as the coins: onTouchEnded and commitsOnRelease both look for the
        // name jinbi, whichever of the two buttons was hit.
        setClickNode(&ui().child("qian/jinbi"));
    }
    return getClickNode() != nullptr;
}

void ZhiLiaoView::onTouchEnded(const Touch&) {
    Node* tapped = getClickNode();
    if (!tapped) {
        return;
    }
    SoundManager::getInstance().playClickToolDouDou();
    if (tapped->name() == "dazui") {
        clearHints();
        addBiZui();
    } else if (tapped->name() == "jinbi") {
        RewardVideoManager::getInstance().requestVideo(*this);
    } else if (tapped->name() == "next") {
        EffectManager::getInstance().playToFlatToInit(*tapped);
        addLingQian();
    } else {
        EffectManager::getInstance().playToFlatToInit(*tapped);
        addCaoZuo(illnessOf(*tapped));
    }
}

void ZhiLiaoView::addCaoZuo(int illnessId) {
    // Stays in force through the mini-game, until addCaoZuoEnd or addGuoGuan calls
    // clearEvent(false).
    clearEvent(true);
    playSound("m_zhenduan/jinru.mp3");
    Node& tray = ui().child("tuoban");
    const auto launch = [this, illnessId] {
        if (Owned<Node> game = createMiniGame(illnessId)) {
            addChild(std::move(game));
        }
    };
    tray.run(sequence(moveTo(kSlideSeconds, {tray.x(), kTrayDownY}), call(launch), hide()));
}

void ZhiLiaoView::addCaoZuoEnd(int illnessId) {
    ChengJiuManager::getInstance().changeChengJiu(ChengJiuId::kFirstTreatment, 1);
    ChengJiuManager::getInstance().changeChengJiu(ChengJiuId::forIllness(illnessId), 1);
    LocalManager::getInstance().writeLocal_ChengJiu();

    Node& tray = ui().child("tuoban");
    for (Node& icon : visibleOnes(tray.children())) {
        // Matched by illness and not by the tapped icon, as the game reports just the id; two
        // icons with the same illness would both be ticked.
        if (illnessOf(icon) == illnessId) {
            tick(icon);
        }
    }
    if (untreatedIcons().empty()) {
        addGuoGuan();
        return;
    }
    tray.setVisible(true);
    SoundManager::getInstance().playAddTool();
    tray.run(sequence(moveTo(kSlideSeconds, {tray.x(), kTrayUpY}), call([this] { clearEvent(false); })));
}

void ZhiLiaoView::addGuoGuan() {
    clearEvent(false);
    BingRenManager::getInstance().changeBingRenZhiLiao();
    setOpacity(OpacityState::kMarked);
    hintPullDown(bingRenNode->child("dazui/zui"));
}

void ZhiLiaoView::addBiZui() {
    BingRenManager::getInstance().playXiaoEffect();
    bingRenNode->child("xiaozui").setVisible(false);
    bingRenNode->child("dazui").setVisible(false);
    bingRenNode->child("xiaozui_xiao").setVisible(true);
    yaChiNode->setVisible(false);
    addQian();
}

void ZhiLiaoView::addQian() {
    addQianShuLiang();
    // Both are hidden first so that one at most is visible: addShiPinEnd tells the offer by that.
    setVisibilityOfAll(videoButtons(), false);
    // Remainders 0, 1 and 2 give the sevenfold offer, so about three visits in ten get it and the
    // others the sixfold one.
    Node& video = ui().child((std::rand() % 10 < kLuckyVisitsInTen ? kLuckyOffer : kUsualOffer).button);
    video.setVisible(true);
    EffectManager::getInstance().playScale(video);

    SoundManager::getInstance().playAddTool();
    Node& panel = ui().child("qian");
    panel.setVisible(true);
    // The layout's position is read as the goal before setY moves the panel down. With the two
    // lines swapped it would slide to its own starting point.
    panel.run(moveTo(kSlideSeconds, panel.position()));
    panel.setY(kPanelStartY * ScreenManager::getInstance().getScreenFullScaleX());

    Node& coins = panel.child("jinbi");
    coins.setScale(0);
    coins.run(sequence(delay(kSlideSeconds), sound("jinbifei.mp3"), scaleTo(kPopSeconds, 1)));

    Node& next = panel.child("next");
    next.setScale(0);
    next.run(sequence(delay(kNextButtonDelay), scaleTo(kPopSeconds, 1),
                      call([&next] { EffectManager::getInstance().playScale(next); })));
}

void ZhiLiaoView::addQianShuLiang() {
    int sum = 0;
    for (const int illness : illnesses()) {
        sum += payFor(illness);
    }
    showPay(sum);
}

// The label is where the pay is stored, so a multiplied amount is what gets read back here. Text
// that doesn't start with a number gives 0.
int ZhiLiaoView::shownPay() const {
    return static_cast<int>(
        std::strtol(ui().child<NumberLabel>("qian/jinbi/num").text().c_str(), nullptr, 10));
}

void ZhiLiaoView::showPay(int coins) {
    ui().child<NumberLabel>("qian/jinbi/num").setNumber(coins);
}

void ZhiLiaoView::addShiPinEnd() {
    playSound("jinbifei.mp3");
    for (const VideoOffer& offer : {kUsualOffer, kLuckyOffer}) {
        if (ui().child(offer.button).isVisible()) {
            // With 50 shown and the sixfold offer visible, the label becomes 300.
            showPay(shownPay() * offer.multiplier);
        }
    }
    // Also keeps a second call from multiplying again, as no offer is visible then.
    setVisibilityOfAll(videoButtons(), false);
}

void ZhiLiaoView::addLingQian() {
    clearEvent(true);
    setVisibilityOfAll(videoButtons(), false);
    Node& coins = ui().child("qian/jinbi");
    coins.run(scaleTo(kPopSeconds, 0));
    JinBiManager::getInstance().addJinBi(shownPay(), &coins);
    after(kCoinFlightSeconds, [] { ScreenManager::getInstance().changeScene(CURRENTSCENE::ZhuangShi); });
}

} // namespace veltrow
