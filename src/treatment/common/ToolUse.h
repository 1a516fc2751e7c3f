#pragma once

#include "engine/scene/Handle.h"
#include "framework/GameStep.h"
#include "treatment/common/Grip.h"

namespace veltrow {

class Sprite;
class ZhiLiaoCaoZuoToolView;

/// What one drag of a tray tool does, from the pick-up to the release. The tray owns it for that long.
class ToolUse {
public:
    virtual ~ToolUse() = default;

    void begin(ZhiLiaoCaoZuoToolView& tray, const Touch& touch);
    /// Called for each move while the copy is visible, before the copy follows the finger.
    void move(const Touch& touch);
    /// Not called after `finish`. The copy flies back afterwards.
    void release(const Touch& touch);

    const Tip& tip() const { return tip_; }

protected:
    ToolUse(const Grip& grip, const Tip& tip) : grip_(grip), tip_(tip) {}
    ToolUse(const ToolUse&) = default;

    /// Clears the hints and puts the touched tool in the hand.
    virtual void onPickUp();
    /// The tool is in the hand: time to mark the targets.
    virtual void onBegin() {}
    virtual void onMove() {}
    virtual void onRelease() { retry(); }

    ZhiLiaoCaoZuoToolView& tray() const;
    /// The node in the tray, and its copy in the hand.
    Node& tool() const;
    Sprite& copy() const;
    const Touch& touch() const { return touch_; }
    const Grip& grip() const { return grip_; }
    Vec2 tipPoint() const;

    /// Whether the tip is on the target; with a reach, whether a square of that side around the tip meets it.
    bool touches(const Node& target, float reach = 0) const;
    Node* firstTouched(const NodeList& targets, float reach = 0) const;

    /// Nothing came of the drag, or not enough: brings the guide hand back.
    void retry() const;
    /// Clears the hints and moves the game on. For `onRelease`.
    void goOn(GAME_STEP next) const;
    /// The work is done in mid-drag: the tool is back in the tray at once and the game moves on.
    void finish(GAME_STEP next) const;

private:
    Grip grip_;
    Tip tip_;
    Handle<ZhiLiaoCaoZuoToolView> tray_;
    Touch touch_;
};

/// Takes a tool and its shadow out of the tray, or puts them back.
void setUsedUp(Node& tool, bool usedUp);

/// Nudges a tool that was let go in the scene away from the screen's edges and the button bar, so that it can
/// be picked up again.
void keepInReach(Node& tool);

} // namespace veltrow
