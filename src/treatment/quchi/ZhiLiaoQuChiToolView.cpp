/*
 * Offers the magnifier for the caries search. Finding a marker opens a close-up for that marker,
 * so the search can be taken up again for the next bad tooth.
 */
#include "treatment/quchi/ZhiLiaoQuChiToolView.h"

#include "treatment/quchi/ZhiLiaoQuChiDaView.h"

namespace veltrow {
namespace {

constexpr float kLensReach = 50;

} // namespace

void ZhiLiaoQuChiToolView::onRun() {
    loadTray("m_csb/zhiliao_quchi_tool.csb");
    comeIn();
}

// The pointer waits for QuChiSearch, the step that comeInFor is given to follow the tray's
// entrance.
void ZhiLiaoQuChiToolView::decodeStep() {
    if (step() == GAME_STEP::QuChiTrayIn) {
        comeInFor(GAME_STEP::QuChiSearch);
    } else if (step() == GAME_STEP::QuChiSearch) {
        pointAtTools("fangdajing");
    }
}

bool ZhiLiaoQuChiToolView::onToolDropBegan(const Touch& touch) {
    return isTouched("fangdajing") &&
           start(touch, magnifier({.markers = mouth().child("quchi").children(),
                                   .reach = kLensReach,
                                   .onFound = closeUpOnMarker<ZhiLiaoQuChiDaView>(view())}));
}

} // namespace veltrow
