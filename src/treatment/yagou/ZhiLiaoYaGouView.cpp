/*
 * Runs the plaque treatment, in which taps switch a scaler on and off while a gauge grows. While
 * the scaler is on, addJieYaJiKai does one tick and has carryOn arrange either the next tick or
 * the switching off; a tap can also end it. addJieYaJiGuan then reads the gauge: too early means
 * going on, otherwise the rinse follows. Whether the gauge was overdone is kept in isSunShang_
 * until the suction ends, where it decides if the cracks need repair.
 */
#include "treatment/yagou/ZhiLiaoYaGouView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/common/Rinse.h"
#include "treatment/yagou/ZhiLiaoYaGouToolView.h"

namespace veltrow {
namespace {

constexpr PoweredTool::Model scalerModel(std::string_view onPicture, std::string_view offPicture) {
    return {onPicture, offPicture, "m_zhenliao/zhendong.mp3", -20, -14};
}

constexpr auto kOrdinaryScaler =
    scalerModel("m_zhenliao/gongju/s_jyy_1.png", "m_zhenliao/gongju/s_jyy_1_1.png");
// The suffix does not tell on from off: here the longer file name is the picture for on, in the
// ordinary pair it is the one for off.
constexpr auto kPremiumScaler =
    scalerModel("m_zhenliao/gongju/s_jyy_3_1.png", "m_zhenliao/gongju/s_jyy_3.png");

constexpr float kPlaqueRock = 4;
constexpr float kPlaqueRockSeconds = 0.1f;

// A flake lives 0.5 + 0.2 + 0.2 = 0.9 s, so with a new one every 0.4 s up to three are on screen
// together.
constexpr float kSecondsPerFlake = 0.4f;
constexpr Vec2 kFlakeStart{474, 474.7f};
constexpr Vec2 kFlakeEnd{340, 474};
constexpr float kFlakeFlightSeconds = 0.5f;
constexpr float kFlakeFlightScale = 0.5f;
constexpr float kFlakePuffSeconds = 0.2f;
constexpr float kFlakePuffScale = 1.2f;

} // namespace

void ZhiLiaoYaGouView::onRun() {
    fitSuctionToPatient(loadScene("m_csb/zhiliao_yagou.csb"));
    // The scalers start hidden with the rest; placeScaler shows the chosen one.
    setVisibilityOfAll(ui().children(), false);
    addTray<ZhiLiaoYaGouToolView>();
    changeStep(GAME_STEP::YaGouTrayIn);
}

void ZhiLiaoYaGouView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaGouSwitchOn:
        scaler().gauge().showToolsZones();
        hintTap(scaler().sprite());
        break;
    case GAME_STEP::YaGouScale:
        scaler().gauge().grow();
        break;
    case GAME_STEP::YaGouScalerOut:
        scaler().gauge().shrink();
        SoundManager::getInstance().playAddTool();
        EffectManager::getInstance().removeToolEffect(scaler().sprite());
        changeStepAfter(kPauseSeconds, GAME_STEP::YaGouRinseTrayIn);
        break;
    case GAME_STEP::YaGouFillWater:
        Progress(ui()).setPercent(0);
        emptyWater(mouth());
        break;
    case GAME_STEP::YaGouWaterFull:
        Progress(ui()).shrink();
        readySuction(ui());
        break;
    case GAME_STEP::YaGouSuck:
        suck();
        break;
    case GAME_STEP::YaGouRepaired:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::YaGouEnd);
        break;
    case GAME_STEP::YaGouEnd:
        endGame(JiBingId::kPlaque, kLongApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// Builds a new PoweredTool on each call, so anything that must last between ticks has to live in
// the nodes or in this view, as isSwingingUp_ does. Call it only after placeScaler, since the tag
// is 0 until then. Every tag but kOrdinaryTag gets the premium model.
PoweredTool ZhiLiaoYaGouView::scaler() const {
    const bool isOrdinary = gongJuTag_ == ZhiLiaoGongJuManager::kOrdinaryTag;
    return {variantOf(ui(), "jieyaji", gongJuTag_), Gauge(ui(), gongJuTag_),
            isOrdinary ? kOrdinaryScaler : kPremiumScaler};
}

void ZhiLiaoYaGouView::placeScaler(int tag) {
    // Must come first, because scaler() finds the sprite by this tag.
    gongJuTag_ = tag;
    scaler().sprite().setVisible(true);
    burst(scaler().sprite());
}

// YaGouSwitchOn lasts until the first tap. YaGouScale covers all the scaling after it, including
// the breaks in which the scaler is off.
bool ZhiLiaoYaGouView::isScalerInUse() const {
    return step() == GAME_STEP::YaGouSwitchOn || step() == GAME_STEP::YaGouScale;
}

bool ZhiLiaoYaGouView::onTouchBegan(const Touch& touch) {
    return isScalerInUse() && getIsClickNode(scaler().sprite(), touch.location);
}

void ZhiLiaoYaGouView::onTouchEnded(const Touch&) {
    // The scaler may have switched itself off under the finger.
    if (!isScalerInUse()) {
        return;
    }
    PoweredTool::click();
    if (scaler().isOn()) {
        addJieYaJiGuan();
    } else {
        addJieYaJiKai(true);
    }
}

void ZhiLiaoYaGouView::addJieYaJiKai(bool start) {
    if (start) {
        startScaler();
    }
    // The plaque takes this value as its opacity and the debris takes the rest, so one fades in as
    // the other fades out: at 60 the plaque is drawn with 60 and the debris with kFull - 60.
    const int left = static_cast<int>(scaler().work());
    setOpacityOfAll(plaque(), left);
    setOpacityOfAll(mouth().child("yagou_zha").children(), OpacityState::kFull - left);
    if (scaler().crack(mouth().child("yagou/liewen"))) {
        cry();
    }
    // Later ticks pass false, so startScaler does not run again and pile a second set of rocking
    // and flake loops on the first.
    scaler().carryOn([this] { addJieYaJiKai(false); }, [this] { addJieYaJiGuan(); });
}

void ZhiLiaoYaGouView::startScaler() {
    // After a break the step is already YaGouScale. Skipping the change then keeps decodeStep from
    // calling grow() on the gauge a second time.
    if (step() == GAME_STEP::YaGouSwitchOn) {
        changeStep(GAME_STEP::YaGouScale);
    }
    for (Node& piece : plaque()) {
        piece.run(
            forever(rotateTo(kPlaqueRockSeconds, kPlaqueRock), rotateTo(kPlaqueRockSeconds, -kPlaqueRock)));
    }
    scaler().switchOn(isSwingingUp_);
    // The flake loop runs on the scaler's sprite, while the rocking runs on the pieces of plaque,
    // which addJieYaJiGuan stops one by one.
    scaler().sprite().run(forever(call([this] { throwFlake(); }), delay(kSecondsPerFlake)));
}

void ZhiLiaoYaGouView::throwFlake() {
    Node& flake = ui().add<Sprite>("m_zhenliao/11.png");
    flake.setPosition(kFlakeStart);
    flake.setScale(0);
    // The flake grows from nothing to half size in flight, then swells to 1.2 while it fades. It
    // removes itself at the end, or the nodes would pile up for as long as the scaler runs.
    flake.run(sequence(
        together(moveTo(kFlakeFlightSeconds, kFlakeEnd), scaleTo(kFlakeFlightSeconds, kFlakeFlightScale)),
        together(scaleTo(kFlakePuffSeconds, kFlakePuffScale), fadeTo(kFlakePuffSeconds, 0)),
        delay(kFlakePuffSeconds), removeSelf()));
}

// Called both by a tap and by carryOn. Short of the done mark the step stays YaGouScale and the
// hint asks for another tap; past it the scaling is over, and an overdone gauge counts as damage.
void ZhiLiaoYaGouView::addJieYaJiGuan() {
    for (Node& piece : plaque()) {
        piece.stopActions();
    }
    scaler().switchOff();
    if (scaler().gauge().isDone()) {
        addJieYaJiJieShu(!scaler().gauge().isOverdone());
    } else {
        hintTap(scaler().sprite());
    }
}

void ZhiLiaoYaGouView::addJieYaJiJieShu(bool clean) {
    HeadManager::getInstance().removeClickHead();
    // Set before the step changes and read much later, when suck() picks the step after the
    // suction.
    isSunShang_ = !clean;
    changeStep(GAME_STEP::YaGouScalerOut);
}

void ZhiLiaoYaGouView::suck() {
    const auto goOn = [this] {
        changeStep(isSunShang_ ? GAME_STEP::YaGouRepairTrayIn : GAME_STEP::YaGouEnd);
    };
    runSuction(*this, {.debris = "yagou_zha", .hidesProgressBar = true, .then = goOn});
}

} // namespace veltrow
