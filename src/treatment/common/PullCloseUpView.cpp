/*
 * Joins the two stages of a pull: laying the tool stores its variant's tag, from which the gauge
 * and the pull are built, so the tool must be laid before the pull is offered.
 */
#include "treatment/common/PullCloseUpView.h"

namespace veltrow {

Placing PullCloseUpView::layTool(Grip grip, GAME_STEP next) {
    return layInGap(
        ui(), plan_.stem, grip, [this](int tag) { gongJuTag_ = tag; }, next);
}

void PullCloseUpView::offerPull(GAME_STEP next) {
    gauge().show();
    offer(PullDown(ui(), gongJuTag_, plan_, [this, next](bool isBleeding) {
        isSunShang_ = isBleeding;
        changeStep(next);
    }));
}

} // namespace veltrow
