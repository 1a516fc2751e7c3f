/*
 * Runs the main scene of the bad-breath game, from the spraying to the optional rinse and suction.
 * placeSpray() stores the chosen variant, which then selects the sprite and the gauge. When the
 * player lets go of a finished spray, needsRinse_ is worked out, and takeSprayOut() uses it to go
 * to the rinse or straight to the end. Steps without a case here are still passed to the tray.
 */
#include "treatment/kouchou/ZhiLiaoKouChouView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/action/Actions.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/common/Rinse.h"
#include "treatment/kouchou/Spraying.h"
#include "treatment/kouchou/ZhiLiaoKouChouToolView.h"

namespace veltrow {
namespace {

constexpr float kSprayOutSeconds = 1;

} // namespace

void ZhiLiaoKouChouView::onRun() {
    fitSuctionToPatient(loadScene("m_csb/zhiliao_kouchou.csb"));
    setVisibilityOfAll(ui().children(), false);
    readySuction(ui());
    // The spray jets are hidden on their own, since placeSpray() makes the whole spray visible and
    // the jet should appear only while it is held.
    ui().child("penwu1/par").setVisible(false);
    ui().child("penwu2/par").setVisible(false);
    addTray<ZhiLiaoKouChouToolView>();
    changeStep(GAME_STEP::KouChouTrayIn);
}

void ZhiLiaoKouChouView::decodeStep() {
    switch (step()) {
    case GAME_STEP::KouChouSpray:
        offerSpray();
        break;
    case GAME_STEP::KouChouSprayOut:
        takeSprayOut();
        break;
    case GAME_STEP::KouChouWaterFull:
        Progress(ui()).shrink();
        changeStepAfter(kTrayInSeconds, GAME_STEP::KouChouPlaceSuction);
        break;
    case GAME_STEP::KouChouSuck:
        // The puddle left by overspraying is named as the debris to remove, and the game ends when
        // the suction is finished.
        runSuction(*this, {.debris = "outuwu", .isHeard = false, .then = [this] {
                               changeStep(GAME_STEP::KouChouEnd);
                           }});
        break;
    case GAME_STEP::KouChouEnd:
        endGame(JiBingId::kBadBreath, kApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

void ZhiLiaoKouChouView::placeSpray(int tag) {
    sprayTag_ = tag;
    spray().setVisible(true);
    burst(spray());
}

void ZhiLiaoKouChouView::offerSpray() {
    const Gauge gauge(ui(), sprayTag_);
    gauge.show();
    hintRubUpDown(gauge.node());
    // The gauge is captured by value because the callback runs long after this method has
    // returned.
    offer(Spraying(spray(), mouth(), gauge, [this, gauge] {
        // The premium spray calls for a rinse even at a good reading; the other one does so only
        // when overdone. Set before changeStep(), as takeSprayOut() reads it.
        needsRinse_ = gauge.isOverdone() || sprayTag_ == ZhiLiaoGongJuManager::kPremiumTag;
        changeStep(GAME_STEP::KouChouSprayOut);
    }));
}

void ZhiLiaoKouChouView::takeSprayOut() {
    clearHints();
    tray().comeIn();
    Gauge(ui(), sprayTag_).shrink();
    // From the far left of a wide screen the slide alone would not take it out of sight.
    spray().run(sequence(moveBy(kSprayOutSeconds, {kDesignSize.width, 0}), hide()));
    // Waits as long as the slide takes, so the next step begins with the spray gone.
    changeStepAfter(kSprayOutSeconds, needsRinse_ ? GAME_STEP::KouChouRinsePage : GAME_STEP::KouChouEnd);
}

} // namespace veltrow
