#include "treatment/quchi/ZhiLiaoQuChiToolView.h"

#include "treatment/common/Pace.h"
#include "treatment/quchi/ZhiLiaoQuChiDaView.h"

namespace veltrow {
namespace {

constexpr float kLensReach = 50;

} // namespace

void ZhiLiaoQuChiToolView::onRun() {
    loadTray("m_csb/zhiliao_quchi_tool.csb");
    comeIn();
}

void ZhiLiaoQuChiToolView::decodeStep() {
    if (step() == GAME_STEP::QuChiTrayIn) {
        comeIn();
        changeStepAfter(kTrayInSeconds, GAME_STEP::QuChiSearch);
    } else if (step() == GAME_STEP::QuChiSearch) {
        pointAtTools("fangdajing");
    }
}

bool ZhiLiaoQuChiToolView::onToolDropBegan(const Touch& touch) {
    const auto lookCloser = [this](Node& marker) {
        view().add<ZhiLiaoQuChiDaView>();
        hideBehindCloseUp(marker);
    };
    return isTouched("fangdajing") && start(touch, magnifier({.markers = mouth().child("quchi").children(),
                                                              .reach = kLensReach,
                                                              .onFound = lookCloser}));
}

} // namespace veltrow
