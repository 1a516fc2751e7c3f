/*
 * Alternates between the magnifier search and the close-ups, and passes each step on to the tray.
 */
#include "treatment/jishengchong/ZhiLiaoJiShengChongView.h"

#include "clinic/JiBingManager.h"
#include "treatment/common/CloseUpView.h"
#include "treatment/common/Pace.h"
#include "treatment/jishengchong/ZhiLiaoJiShengChongToolView.h"

namespace veltrow {

void ZhiLiaoJiShengChongView::onRun() {
    addTray<ZhiLiaoJiShengChongToolView>();
    changeStep(GAME_STEP::JiShengChongTrayIn);
}

void ZhiLiaoJiShengChongView::decodeStep() {
    if (step() == GAME_STEP::JiShengChongBack) {
        // A finished close-up comes back here; the game then returns to searching or goes to its
        // end step, which awards the applause.
        searchOnOrEnd(*this, mouth().child("jishengchong"), GAME_STEP::JiShengChongSearch,
                      GAME_STEP::JiShengChongEnd);
    } else if (step() == GAME_STEP::JiShengChongEnd) {
        endGame(JiBingId::kParasites, kApplauseSeconds);
    }
    tray().changeStep(step());
}

} // namespace veltrow
