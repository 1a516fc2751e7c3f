#pragma once

#include "dormant/handle/SelectOperateView.h"

namespace veltrow {

/// The handle that only turns and scales its target.
class SelectOperateNoMoveView : public SelectOperateView {
public:
    /// Never grabs the target, so every drag is a turn.
    bool onTouchBegan(const Touch& touch) override {
        recordStart(touch);
        return true;
    }
    void onTouchEnded(const Touch& touch) override { removeAfterTap(touch); }

protected:
    void onRun() override { showPicture("selectflag_nomove.png"); }
};

} // namespace veltrow
