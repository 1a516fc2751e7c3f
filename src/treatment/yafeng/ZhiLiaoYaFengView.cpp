/*
 * Directs the hunt for stuck food: it starts the tray, and whenever a close-up ends with
 * YaFengBack it lets searchOnOrEnd choose between searching on and ending the game.
 */
#include "treatment/yafeng/ZhiLiaoYaFengView.h"

#include "clinic/JiBingManager.h"
#include "treatment/common/CloseUpView.h"
#include "treatment/common/Pace.h"
#include "treatment/yafeng/ZhiLiaoYaFengToolView.h"

namespace veltrow {

void ZhiLiaoYaFengView::onRun() {
    addTray<ZhiLiaoYaFengToolView>();
    changeStep(GAME_STEP::YaFengTrayIn);
}

void ZhiLiaoYaFengView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaFengBack:
        searchOnOrEnd(*this, mouth().child("yafeng"), GAME_STEP::YaFengSearch, GAME_STEP::YaFengEnd);
        break;
    case GAME_STEP::YaFengEnd:
        endGame(JiBingId::kStuckFood, kApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

} // namespace veltrow
