/*
 * Offers the magnifier while the abscess is being searched for, and opens the close-up once it is
 * found. The tray follows the steps it is given and accepts the magnifier only in NongBaoSearch.
 */
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunToolView.h"

#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunDaView.h"

namespace veltrow {

void ZhiLiaoNongBaoXiJunToolView::onRun() {
    loadTray("m_csb/zhiliao_nongbaoxijun_tool.csb");
}

void ZhiLiaoNongBaoXiJunToolView::decodeStep() {
    if (step() == GAME_STEP::NongBaoTrayIn) {
        comeInFor(GAME_STEP::NongBaoSearch);
    } else if (step() == GAME_STEP::NongBaoSearch) {
        pointAtTools("fangdajing");
    }
}

bool ZhiLiaoNongBaoXiJunToolView::onToolDropBegan(const Touch& touch) {
    // Hides the parent of the found part, not just the part, so the whole group goes behind a
    // single close-up. The part must have a parent.
    const auto lookCloser = [this](Node& part) {
        view().add<ZhiLiaoNongBaoXiJunDaView>();
        hideBehindCloseUp(*part.parent());
    };
    return accepts("fangdajing", GAME_STEP::NongBaoSearch) &&
           start(touch, magnifier({.markers = mouth().child("nongbaoxijun").children(),
                                   .rings = mouth().child("zuizhong"),
                                   .onFound = lookCloser}));
}

} // namespace veltrow
