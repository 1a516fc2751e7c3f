#pragma once

#include "treatment/common/CloseUpView.h"
#include "treatment/common/PullDown.h"

namespace veltrow {

/// A close-up in which a tool is laid in a gap and pulled down: the floss, the root tool.
class PullCloseUpView : public CloseUpView {
public:
    /// The drag that brings the tool from the tray to its gap.
    Placing layTool(Grip grip, GAME_STEP next);
    /// The variant that lies in the gap.
    int gongJuTag() const { return gongJuTag_; }

protected:
    explicit PullCloseUpView(const PullDown::Plan& plan) : plan_(plan) {}

    /// Shows the gauge and hands the laid tool to the finger.
    void offerPull(GAME_STEP next);
    Gauge gauge() const { return {ui(), gongJuTag_, kCloseUpMarks}; }
    Node& laidTool() const { return variantOf(ui(), plan_.stem, gongJuTag_); }
    /// The gum bleeds.
    bool isSunShang() const { return isSunShang_; }

private:
    PullDown::Plan plan_;
    int gongJuTag_ = 0;
    bool isSunShang_ = false;
};

} // namespace veltrow
