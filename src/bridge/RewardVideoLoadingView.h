#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The spinner that takes every touch while the host plays a video.
class RewardVideoLoadingView : public SUIView {
public:
    bool onTouchBegan(const Touch&) override { return true; }

protected:
    void onRun() override;
};

} // namespace veltrow
