/*
 * Runs the tray for the search: it offers the magnifier during the search step and opens a
 * close-up for each marker found.
 */
#include "treatment/yafeng/ZhiLiaoYaFengToolView.h"

#include "treatment/yafeng/ZhiLiaoYaFengDaView.h"

namespace veltrow {

void ZhiLiaoYaFengToolView::onRun() {
    loadTray("m_csb/zhiliao_yafeng_tool.csb");
}

void ZhiLiaoYaFengToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaFengTrayIn:
        comeInFor(GAME_STEP::YaFengSearch);
        break;
    case GAME_STEP::YaFengSearch:
        pointAtTools("fangdajing");
        break;
    default:
        break;
    }
}

bool ZhiLiaoYaFengToolView::onToolDropBegan(const Touch& touch) {
    return accepts("fangdajing", GAME_STEP::YaFengSearch) &&
           start(touch, magnifier({.markers = mouth().child("yafeng").children(),
                                   .onFound = [this](Node& marker) { openCloseUp(marker); }}));
}

void ZhiLiaoYaFengToolView::openCloseUp(Node& marker) {
    // The scrap follows the order of the finds, not the marker: the first find shows the one
    // tagged 1, the second the one tagged 2.
    view().add<ZhiLiaoYaFengDaView>().addWeiZhi(weiZhi_++);
    hideBehindCloseUp(marker);
}

} // namespace veltrow
