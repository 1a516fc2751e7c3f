#pragma once

#include "dormant/handle/SelectOperateView.h"

namespace veltrow {

/// The handle that only moves its target.
class SelectOperateNoScaleView : public SelectOperateView {
public:
    /// Once grabbed, the target also follows later drags that begin anywhere.
    bool onTouchBegan(const Touch& touch) override {
        recordStart(touch);
        grabTarget(touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override {
        if (getClickNode()) {
            onMove(touch);
        }
    }

protected:
    void onRun() override { showPicture("selectflag_nomove.png"); }
};

} // namespace veltrow
