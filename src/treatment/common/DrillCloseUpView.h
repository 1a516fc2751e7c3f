#pragma once

#include "treatment/common/CloseUpView.h"
#include "treatment/common/Gauge.h"

namespace veltrow {

/// The base of the close-ups in which a tooth is drilled, and then filled or, if it cracked, replaced.
class DrillCloseUpView : public CloseUpView {
public:
    /// The drag that brings a drill from the tray to the tooth.
    Placing drillOnTooth(GAME_STEP next);
    /// The variant of the drill on the tooth; 0 until one is placed.
    int gongJuTag() const { return gongJuTag_; }

protected:
    /// The start states of the tooth, the tools that will stand on it and the meters.
    void prepareTooth() const;
    void startDrilling(GaugeMarks marks, GAME_STEP next);
    /// Puts the drill away and, after a moment, takes one of the two roads.
    void stopDrilling(GAME_STEP ifSound, GAME_STEP ifCracked);

private:
    int gongJuTag_ = 0;
    /// The tooth cracked.
    bool isSunShang_ = false;
};

} // namespace veltrow
