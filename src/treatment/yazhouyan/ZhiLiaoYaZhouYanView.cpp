/*
 * Leads the game from the pricked blisters over the cleaned wounds to the search. The needle in
 * the tray calls addZhenAction for a blister, and endPrick follows on a timer and hands the needle
 * back. After a close-up, the Back step either returns to the search or ends the game.
 */
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanView.h"

#include "clinic/JiBingManager.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/common/Blisters.h"
#include "treatment/common/CloseUpView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanToolView.h"

namespace veltrow {
namespace {

constexpr float kPrickedScale = 0.4f;
constexpr int kAboveMouthZ = 10;

} // namespace

void ZhiLiaoYaZhouYanView::onRun() {
    addTray<ZhiLiaoYaZhouYanToolView>();
    changeStep(GAME_STEP::YaZhouYanTrayIn);
}

void ZhiLiaoYaZhouYanView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaZhouYanCleanWounds:
        tick(tray().tool("zhen"));
        break;
    case GAME_STEP::YaZhouYanBack:
        searchOnOrEnd(*this, blisters(), GAME_STEP::YaZhouYanSearch, GAME_STEP::YaZhouYanEnd);
        break;
    case GAME_STEP::YaZhouYanEnd:
        endGame(JiBingId::kPeriodontitis, kLongApplauseSeconds);
        break;
    default:
        break;
    }
    // The tray gets each step last, after the view has done its own part.
    tray().changeStep(step());
}

// The blister is marked and starts to shrink to a scale of 0.4 at once, but the needle is returned
// only after kPrickSeconds, when endPrick runs.
void ZhiLiaoYaZhouYanView::addZhenAction(Node& blister) {
    blister.setOpacity(OpacityState::kMarked);
    blister.run(scaleTo(kDrainSeconds, kPrickedScale));
    playPrick(*mouth().parent(), blister, wounds()).setZ(kAboveMouthZ);
    after(kPrickSeconds, [this] { endPrick(); });
}

void ZhiLiaoYaZhouYanView::endPrick() {
    stopLoop(kPrickSound);
    returnNeedle(tray(), wounds(), GAME_STEP::YaZhouYanCleanWounds);
}

} // namespace veltrow
