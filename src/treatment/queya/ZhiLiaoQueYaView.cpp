/*
 * Repeats search and close-up until the gaps have their roots, then calls for the new teeth and
 * ends the game.
 */
#include "treatment/queya/ZhiLiaoQueYaView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/queya/ZhiLiaoQueYaToolView.h"

namespace veltrow {

void ZhiLiaoQueYaView::onRun() {
    addTray<ZhiLiaoQueYaToolView>();
    changeStep(GAME_STEP::QueYaTrayIn);
}

void ZhiLiaoQueYaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QueYaBack:
        tray().comeIn();
        // The markers are counted now, not after the delay, so a treated one must already be
        // hidden. With one still visible the search goes on; with none, the new teeth follow.
        changeStepAfter(kTrayInSeconds, visibleOnes(mouth().child("queya").children()).empty()
                                            ? GAME_STEP::QueYaNewTeeth
                                            : GAME_STEP::QueYaSearch);
        break;
    case GAME_STEP::QueYaNewTeeth:
        tick(tray().tool("fangdajing"));
        break;
    case GAME_STEP::QueYaEnd:
        endGame(JiBingId::kMissingTooth, kApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

} // namespace veltrow
