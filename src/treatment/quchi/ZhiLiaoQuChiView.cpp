/*
 * Runs the round of search and close-up for caries. Coming back from a close-up, searchOnOrEnd
 * looks at the markers and picks either another search or QuChiEnd, where the game ends.
 */
#include "treatment/quchi/ZhiLiaoQuChiView.h"

#include "clinic/JiBingManager.h"
#include "treatment/common/CloseUpView.h"
#include "treatment/common/Pace.h"
#include "treatment/quchi/ZhiLiaoQuChiToolView.h"

namespace veltrow {

void ZhiLiaoQuChiView::onRun() {
    addTray<ZhiLiaoQuChiToolView>();
    changeStep(GAME_STEP::QuChiTrayIn);
}

void ZhiLiaoQuChiView::decodeStep() {
    if (step() == GAME_STEP::QuChiBack) {
        searchOnOrEnd(*this, mouth().child("quchi"), GAME_STEP::QuChiSearch, GAME_STEP::QuChiEnd);
    } else if (step() == GAME_STEP::QuChiEnd) {
        endGame(JiBingId::kCaries, kApplauseSeconds);
    }
    tray().changeStep(step());
}

} // namespace veltrow
