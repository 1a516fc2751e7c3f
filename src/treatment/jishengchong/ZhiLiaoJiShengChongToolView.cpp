#include "treatment/jishengchong/ZhiLiaoJiShengChongToolView.h"

#include "treatment/common/Pace.h"
#include "treatment/jishengchong/ZhiLiaoJiShengChongDaView.h"

namespace veltrow {

void ZhiLiaoJiShengChongToolView::onRun() {
    loadTray("m_csb/zhiliao_jishengchong_tool.csb");
    comeIn();
}

void ZhiLiaoJiShengChongToolView::decodeStep() {
    if (step() == GAME_STEP::JiShengChongTrayIn) {
        comeIn();
        changeStepAfter(kTrayInSeconds, GAME_STEP::JiShengChongSearch);
    } else if (step() == GAME_STEP::JiShengChongSearch) {
        pointAtTools("fangdajing");
    }
}

bool ZhiLiaoJiShengChongToolView::onToolDropBegan(const Touch& touch) {
    const auto lookCloser = [this](Node& marker) {
        view().add<ZhiLiaoJiShengChongDaView>();
        hideBehindCloseUp(marker);
    };
    return accepts("fangdajing", GAME_STEP::JiShengChongSearch) &&
           start(touch,
                 magnifier({.markers = mouth().child("jishengchong").children(), .onFound = lookCloser}));
}

} // namespace veltrow
