#include "treatment/yafeng/ZhiLiaoYaFengView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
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
        if (visibleOnes(mouth().child("yafeng").children()).empty()) {
            changeStepAfter(kPauseSeconds, GAME_STEP::YaFengEnd);
        } else {
            tray().comeIn();
            changeStepAfter(kTrayInSeconds, GAME_STEP::YaFengSearch);
        }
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
