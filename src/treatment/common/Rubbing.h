#pragma once

#include "treatment/common/Cues.h"
#include "treatment/common/Targets.h"
#include "treatment/common/ToolUse.h"

namespace veltrow {

/// A tool that paints patches on or wipes them off, a little with each move, under a progress bar.
class Rubbing : public ToolUse {
public:
    /// What one move adds to a patch's opacity. Painting ends at 255 and wiping at 0.
    static constexpr int kPaint = 20;
    static constexpr int kFill = 6;
    static constexpr int kWipe = -6;
    static constexpr int kQuickWipe = -20;

    struct Plan {
        Grip grip = {};
        Tip tip = {};
        /// What comes out of the tray, if not the touched node: the loaded brush from its bottle.
        Handle<> lifted = {};
        Targets patches;
        int perMove = kWipe;
        bool hasRings = true;
        /// The arrow that shows how to rub, and its place if not at the progress bar.
        void (*hint)(const Node&) = &hintRubUpDown;
        Handle<> hintAt = {};
        /// Plays for as long as the tool is held.
        std::string_view loop = {};
        std::function<void(Node& patch)> onRubbed = {};
        /// Where the closing burst plays, if not on the first patch.
        Handle<> finale = {};
        GAME_STEP next;
    };

    explicit Rubbing(Plan plan) : ToolUse(plan.grip, plan.tip), plan_(std::move(plan)) {}

private:
    void onPickUp() override;
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    int goal() const;
    NodeList unfinished() const;
    void rub(Node& patch) const;
    void showProgress() const;
    void fallSilent() const;

    Plan plan_;
};

/// The cotton swab on one patch of blood or dirt.
Rubbing swab(Node& patch, GAME_STEP next);

/// The filler on a drilled hole.
Rubbing::Plan fillerOn(Node& filling, GAME_STEP next);

} // namespace veltrow
