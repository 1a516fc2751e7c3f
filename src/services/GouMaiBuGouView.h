#pragma once

#include "bridge/RewardReceiver.h"
#include "framework/SUIView.h"

namespace veltrow {

/// The popup that says the coins are not enough, and offers some for a video.
class GouMaiBuGouView : public SUIView, public RewardReceiver {
public:
    void addShiPinEnd() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    /// The video button asks for a video.
    bool commitsOnRelease(const Touch&) const override;
};

} // namespace veltrow
