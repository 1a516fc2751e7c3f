#include "bridge/RewardVideoFailView.h"

namespace veltrow {

void RewardVideoFailView::onRun() {
    addGrayLayer();
    loadUI("rewardvideo/videofail.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
}

bool RewardVideoFailView::onTouchBegan(const Touch& touch) {
    pickClickNode({"ok"}, touch);
    return true;
}

void RewardVideoFailView::onTouchEnded(const Touch&) {
    if (getClickNode()) {
        removeFromParent();
    }
}

} // namespace veltrow
