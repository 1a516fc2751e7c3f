/*
 * Frames the abscess treatment: it adds the tray before the first step, because decodeStep passes
 * every step on to it, and ends the game at NongBaoEnd.
 */
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunView.h"

#include "clinic/JiBingManager.h"
#include "treatment/common/Pace.h"
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunToolView.h"

namespace veltrow {

void ZhiLiaoNongBaoXiJunView::onRun() {
    addTray<ZhiLiaoNongBaoXiJunToolView>();
    changeStep(GAME_STEP::NongBaoTrayIn);
}

void ZhiLiaoNongBaoXiJunView::decodeStep() {
    if (step() == GAME_STEP::NongBaoEnd) {
        endGame(JiBingId::kAbscess, kApplauseSeconds);
    }
    tray().changeStep(step());
}

} // namespace veltrow
