#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The notice that a video could not be played.
class RewardVideoFailView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
