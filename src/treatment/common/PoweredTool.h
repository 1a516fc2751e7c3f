#pragma once

#include "treatment/common/Gauge.h"

namespace veltrow {

class Sprite;

/// A placed tool that a tap switches on and off, and that drives a gauge while it runs: the lamp, the scaler.
/// Its state lives in the layout, so make one wherever it is needed.
class PoweredTool {
public:
    struct Model {
        std::string_view onPicture;
        std::string_view offPicture;
        std::string_view hum;
        /// The rotations between which it swings while it runs.
        float swingFrom;
        float swingTo;
    };

    PoweredTool(Node& tool, Gauge gauge, const Model& model)
        : tool_(tool), gauge_(std::move(gauge)), model_(model) {}

    Sprite& sprite() const;
    const Gauge& gauge() const { return gauge_; }
    bool isOn() const;

    /// The click of the switch, which also takes the pointing hand away.
    static void click();
    /// `isSwingingUp` belongs to the view, which outlives the tool.
    void switchOn(bool& isSwingingUp) const;
    void switchOff() const;

    /// Moves the gauge on and says when it is time to stop. Returns the opacity that is left of the dirt.
    float work() const;
    /// Calls `again` for the next bit of work, or `atEnd` at once if the gauge is full.
    void carryOn(std::function<void()> again, const std::function<void()>& atEnd) const;
    /// Shows the cracks once the gauge is overdone. True if this call showed any.
    bool crack(const Node& cracks) const;

private:
    Handle<> tool_;
    Gauge gauge_;
    Model model_;
};

} // namespace veltrow
