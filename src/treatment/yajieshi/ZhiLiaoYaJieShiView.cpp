/*
 * Plays the calculus treatment: a liquid is poured, the patient gargles it, spits it out, and is
 * then rinsed. A tap closes the mouth and starts a marker running along the gauge, and that marker
 * drives the rest: at the done mark the mouth may be opened, at the overdone mark isHurt_ is set,
 * and at the end the patient spits unasked. The chosen liquid, kept in liquidTag_, sets the
 * bottle, the gauge and the pace. After the suction isHurt_ decides between repair and the end of
 * the game.
 */
#include "treatment/yajieshi/ZhiLiaoYaJieShiView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/common/Rinse.h"
#include "treatment/yajieshi/ZhiLiaoYaJieShiToolView.h"

namespace veltrow {
namespace {

constexpr std::string_view kPourSound = "pentou.mp3";
constexpr float kPourSeconds = 2;
// The bottle swings 6 above and 6 below its place, with 0.2 s for each move.
constexpr Vec2 kShake{0, 6};
constexpr float kShakeSeconds = 0.2f;

/// How long the marker takes through each zone of the gauge, in seconds.
struct GarglePace {
    // Up to the done mark, before the mouth can be opened.
    float tooSoon;
    // From the done mark to the overdone mark, the time in which spitting leaves the teeth whole.
    float good;
    // From the overdone mark to the end of the gauge, the same for both liquids.
    float harmful = 1;
};

// The mouth can be opened after 2 s, the teeth crack after 2 + 1 = 3 s, and the gauge ends at 4 s.
constexpr GarglePace kOrdinaryPace{.tooSoon = 2, .good = 1};
// The mouth can be opened after 1 s already, while the cracks still come at 1 + 2 = 3 s and the
// end at 4 s. The player thus has 2 s to react instead of 1.
constexpr GarglePace kPremiumPace{.tooSoon = 1, .good = 2};
constexpr std::string_view kGargleSound = "m_zhenliao/shukou.mp3";
/// A gauge whose bar is drawn shorter than this cannot be stopped by a tap.
constexpr float kLeastBarPercent = 40;

} // namespace

void ZhiLiaoYaJieShiView::onRun() {
    fitSuctionToPatient(loadScene("m_csb/zhiliao_yajieshi.csb"));
    setVisibilityOfAll(ui().children(), false);
    readySuction(ui());
    // Has to follow the hiding of all UI nodes above. The bottles are made visible but kept at
    // kEmpty, so that placeLiquid need only raise the opacity of the chosen one.
    for (const char* name : {"rongjieye1", "rongjieye2"}) {
        Node& unused = ui().child(name);
        unused.setVisible(true);
        unused.setOpacity(OpacityState::kEmpty);
        unused.child("par").setVisible(false);
    }
    addTray<ZhiLiaoYaJieShiToolView>();
    changeStep(GAME_STEP::YaJieShiTrayIn);
}

void ZhiLiaoYaJieShiView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaJieShiSpray:
        pour();
        break;
    case GAME_STEP::YaJieShiCloseMouth:
        hintPullDown(patient().child("dazui/zui"));
        break;
    case GAME_STEP::YaJieShiGargle:
        gargle();
        break;
    case GAME_STEP::YaJieShiOpenMouth:
        HeadManager::getInstance().addJianTouDanGuideHead(patient().child("dazui/zui"));
        break;
    case GAME_STEP::YaJieShiSpit:
        spit();
        changeStepAfter(kPauseSeconds, GAME_STEP::YaJieShiRinseTrayIn);
        break;
    case GAME_STEP::YaJieShiFillWater:
        emptyWater(mouth());
        break;
    case GAME_STEP::YaJieShiWaterFull:
        Progress(ui()).shrinkAndHide();
        // Moves the tray on as well, which sets no next step for YaJieShiWaterFull.
        changeStepAfter(kTrayInSeconds, GAME_STEP::YaJieShiPlaceSuction);
        break;
    case GAME_STEP::YaJieShiSuck:
        suck();
        break;
    case GAME_STEP::YaJieShiEnd:
        Progress(ui()).shrink();
        endGame(JiBingId::kCalculus, kApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

void ZhiLiaoYaJieShiView::placeLiquid(int tag) {
    // Must be set before bottle() is called, which picks the variant by it.
    liquidTag_ = tag;
    bottle().setOpacity(OpacityState::kFull);
    burst(bottle());
}

void ZhiLiaoYaJieShiView::pour() {
    startLoop(kPourSound);
    bottle().child("par").setVisible(true);
    // Taken before the shaking starts, so that the bottle swings about the place where it stood.
    const Vec2 rest = bottle().position();
    bottle().run(forever(moveTo(kShakeSeconds, rest + kShake), moveTo(kShakeSeconds, rest - kShake)));

    Node& liquid = mouth().child("shui");
    liquid.setVisible(true);
    liquid.setOpacity(OpacityState::kGone);
    // Lasts as long as the wait below, so the liquid is at full opacity when the pouring stops.
    liquid.run(fadeTo(kPourSeconds, OpacityState::kFull));
    after(kPourSeconds, [this] { stopPouring(); });
}

void ZhiLiaoYaJieShiView::stopPouring() {
    stopLoop(kPourSound);
    changeStep(GAME_STEP::YaJieShiCloseMouth);
    bottle().child("par").setVisible(false);
    bottle().stopActions();
    EffectManager::getInstance().removeToolEffect(bottle());
}

// Closing is tapped on the big open mouth and opening on the small closed one, because
// setMouthOpen shows just one of them at a time. In all other steps the result is null.
Node* ZhiLiaoYaJieShiView::tapTarget() {
    switch (step()) {
    case GAME_STEP::YaJieShiCloseMouth:
        return &patient().child("dazui/zui");
    case GAME_STEP::YaJieShiOpenMouth:
        return &patient().child("xiaozui").childAt(0);
    default:
        return nullptr;
    }
}

bool ZhiLiaoYaJieShiView::onTouchBegan(const Touch& touch) {
    // The marker goes on running while the finger is down and may change the step before it lifts;
    // onTouchEnded compares the two steps and drops such a tap.
    tapStep_ = step();
    return getIsClickNode(tapTarget(), touch.location);
}

void ZhiLiaoYaJieShiView::onTouchEnded(const Touch&) {
    // The gauge may have run out under the finger.
    if (step() != tapStep_) {
        return;
    }
    if (step() == GAME_STEP::YaJieShiCloseMouth) {
        clearHints();
        changeStep(GAME_STEP::YaJieShiGargle);
    } else if (Progress(ui(), "jindu").percent() >= kLeastBarPercent) {
        changeStep(GAME_STEP::YaJieShiSpit);
    }
}

void ZhiLiaoYaJieShiView::setMouthOpen(bool isOpen) {
    patient().child("dazui").setVisible(isOpen);
    patient().child("xiaozui").setVisible(!isOpen);
    mouth().setVisible(isOpen);
}

void ZhiLiaoYaJieShiView::gargle() {
    startLoop(kGargleSound);
    setMouthOpen(false);
    // Hidden while the mouth is closed, so that the liquid is gone when spit() opens it again.
    mouth().child("shui").setVisible(false);
    isHurt_ = false;
    gauge().show();
    runGauge();
}

// Sends the marker along the gauge in three legs, each with its own duration and a callback on
// arrival. Only the premium tag gets the premium pace; any other tag gets the ordinary one.
void ZhiLiaoYaJieShiView::runGauge() {
    const GarglePace pace = liquidTag_ == ZhiLiaoGongJuManager::kPremiumTag ? kPremiumPace : kOrdinaryPace;
    Node& marker = gauge().marker();
    const auto reach = [&marker](float mark, float seconds, std::function<void()> then) {
        // Keeps the marker's height and changes its x alone.
        return sequence(moveTo(seconds, {mark, marker.y()}), call(std::move(then)));
    };
    const GaugeMarks marks = gauge().marks();
    marker.run(sequence(
        reach(gauge().doneMark(), pace.tooSoon, [this] { changeStep(GAME_STEP::YaJieShiOpenMouth); }),
        reach(marks.overdone, pace.good, [this] { isHurt_ = true; }),
        reach(marks.end, pace.harmful, [this] { changeStep(GAME_STEP::YaJieShiSpit); })));
}

void ZhiLiaoYaJieShiView::spit() {
    stopLoop(kGargleSound);
    cry();
    // After a tap the marker is still under way. Left running, it could set isHurt_ after the
    // spitting and then ask for YaJieShiSpit again.
    gauge().marker().stopActions();
    gauge().shrink();
    clearHints();
    setMouthOpen(true);
    mouth().child("yajieshi/yajieshi").setVisible(false);
    mouth().child("yajieshi_zha").setVisible(true);
    mouth().child("yajieshi/liehen").setVisible(isHurt_);
}

void ZhiLiaoYaJieShiView::suck() {
    const auto goOn = [this] {
        if (isHurt_) {
            // Needed before YaJieShiRepairPage, because the tray only turns the page in that step
            // and has been away since YaJieShiSuck.
            tray().comeIn();
        }
        changeStep(isHurt_ ? GAME_STEP::YaJieShiRepairPage : GAME_STEP::YaJieShiEnd);
    };
    runSuction(*this, {.debris = "yajieshi_zha", .progressBar = "jindutiao_xishui", .then = goOn});
}

} // namespace veltrow
