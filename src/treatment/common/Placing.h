#pragma once

#include "treatment/common/Targets.h"
#include "treatment/common/ToolUse.h"

namespace veltrow {

/// A tool that does its work by one contact. It then vanishes from the hand, and the game goes on at the
/// release.
class Placing : public ToolUse {
public:
    struct Plan {
        Grip grip = {};
        Tip tip = {};
        /// The first one that the tip touches takes the tool.
        Targets targets;
        float reach = 0;
        /// Where the rings go, if not on the targets.
        std::optional<Targets> rings = {};
        /// The rings stay until the release.
        bool keepsRings = false;
        /// The tool leaves a gap in the tray.
        bool usesToolUp = false;
        bool sendsTrayAway = false;
        std::function<void(Node& tool, Node& target)> onPlaced;
        /// Without one, `onPlaced` sees to it that the game goes on.
        std::optional<GAME_STEP> next = {};
    };

    /// How near the mouth a big tool has to come.
    static constexpr float kMouthReach = 200;

    explicit Placing(Plan plan) : ToolUse(plan.grip, plan.tip), plan_(std::move(plan)) {}

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    Plan plan_;
};

} // namespace veltrow
