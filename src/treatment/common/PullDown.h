#pragma once

#include "treatment/common/Gauge.h"
#include "treatment/common/HandWork.h"
#include "treatment/common/Placing.h"

namespace veltrow {

/// A tool that the finger pulls down a gap: the floss, the root tool. The gauge shows the depth, and pulling
/// on at the bottom makes the gum bleed.
class PullDown : public HandWork {
public:
    struct Plan {
        /// The tool's nodes are this followed by the variant's tag.
        const char* stem;
        /// The tool's y at the start and at the bottom.
        float top;
        float bottom;
        /// What each further move at the bottom adds to the gauge.
        float strain;
        std::string_view sound;
        /// After a release that was too early the hint goes on the variant in use; otherwise on the first.
        bool hintsAtUsedVariant;
    };

    /// `onDone` is called at a release that is deep enough, or too deep.
    PullDown(Node& layout, int toolTag, const Plan& plan, std::function<void(bool isBleeding)> onDone);

    bool grab(const Touch& touch) override;
    void move(const Touch& touch) override;
    void release() override;

private:
    void strain() const;

    Plan plan_;
    Handle<> layout_;
    Handle<> tool_;
    Gauge gauge_;
    std::function<void(bool)> onDone_;
    /// The lowest point that the finger has reached.
    Vec2 chuMoDian_;
};

/// Brings the tool from the tray to its gap. `onPlaced` learns which variant it is.
Placing layInGap(Node& layout, const char* stem, Grip grip, std::function<void(int tag)> onPlaced,
                 GAME_STEP next);

} // namespace veltrow
