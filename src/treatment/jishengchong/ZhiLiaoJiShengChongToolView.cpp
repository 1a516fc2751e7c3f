/*
 * Offers the magnifier for the parasite search, and opens a close-up on the marker that was found.
 */
#include "treatment/jishengchong/ZhiLiaoJiShengChongToolView.h"

#include "treatment/jishengchong/ZhiLiaoJiShengChongDaView.h"

namespace veltrow {

void ZhiLiaoJiShengChongToolView::onRun() {
    loadTray("m_csb/zhiliao_jishengchong_tool.csb");
    comeIn();
}

void ZhiLiaoJiShengChongToolView::decodeStep() {
    if (step() == GAME_STEP::JiShengChongTrayIn) {
        comeInFor(GAME_STEP::JiShengChongSearch);
    } else if (step() == GAME_STEP::JiShengChongSearch) {
        pointAtTools("fangdajing");
    }
}

bool ZhiLiaoJiShengChongToolView::onToolDropBegan(const Touch& touch) {
    // start() is reached only if accepts() agrees. The children of the mouth's parasite node are
    // the markers, so one search can find any of them.
    return accepts("fangdajing", GAME_STEP::JiShengChongSearch) &&
           start(touch, magnifier({.markers = mouth().child("jishengchong").children(),
                                   .onFound = closeUpOnMarker<ZhiLiaoJiShengChongDaView>(view())}));
}

} // namespace veltrow
