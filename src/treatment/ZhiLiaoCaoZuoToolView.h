#pragma once

#include "framework/StepToolView.h"
#include "treatment/common/ToolUse.h"

namespace veltrow {

class ZhiLiaoCaoZuoView;

/// What sets one tool apart when the tray decides whether it may be picked up.
struct ToolTerms {
    /// Of the premium variant, in coins.
    int price = 0;
    /// Where a wobble leaves the tool.
    float restRotation = 0;
};

/// The base of the mini-games' trays. A tray's `onToolDropBegan` picks the `ToolUse` that fits the tool and
/// the step; the rest of the drag is that use's business.
class ZhiLiaoCaoZuoToolView : public StepToolView {
public:
    ZhiLiaoCaoZuoView& view() const;
    /// The mouth, and the view's own layout.
    Node& mouth() const;
    Node& sceneUI() const;

    /// A tool on any page; with a tag, that variant of it.
    Node& tool(std::string_view name, std::optional<int> tag = {}) const;

    void comeIn() { addComeAction(TOOL_COME_ROTAION::FromBelow, true); }
    /// With `hide` the tray ends hidden and untouchable.
    void leave(bool hide) { addExitAction(TOOL_COME_ROTAION::Downwards, hide); }
    /// Turns to a page; page 0 is "tool1".
    void addFanYe(int page, bool animate);

    /// Starts to drag a copy of the node.
    void pickUp(const Touch& touch, Node& node, const Grip& grip);
    /// From the finger to the working point of the tool in hand.
    Vec2 tipOffset() const;

    // The water gun. Move is true once the mouth is full; End leaves the gun lying unless it is.

    void addShuiQiangBegin(const Touch& touch);
    bool addShuiQiangMove(const Touch& touch);
    void addShuiQiangEnd(const Touch& touch);

    // The suction device. End is true when it has been placed.

    void addXiShuiQiangBegin(const Touch& touch);
    void addXiShuiQiangMove(const Touch& touch);
    bool addXiShuiQiangEnd(const Touch& touch);

protected:
    /// Takes the price tags off the tools that are not locked. A tray with a premium tool calls it after
    /// loading its layout.
    void onRun() override;
    void loadTray(std::string_view file);

    /// Moves the view on. The timer runs on the tray, so call it after `comeIn`, which stops the tray's
    /// actions.
    void changeStepAfter(float seconds, GAME_STEP next);
    /// Each brings tools into reach, and moves the view on once they are there.
    void comeInFor(GAME_STEP next);
    void comeInOnPage(int page, GAME_STEP next);
    void turnToPage(int page, GAME_STEP next);
    /// Puts a guide hand on every tool of that name.
    void pointAtTools(std::string_view name) const;

    /// Whether the touched tool has that name and may be dragged now. If it has the name but a price tag, the
    /// buy dialog opens; if this is not its step, it wobbles.
    bool accepts(std::string_view name, GAME_STEP itsStep, ToolTerms terms = {});
    /// The same for the water gun, in the tray or lying in the scene.
    bool acceptsWaterGun(GAME_STEP itsStep) {
        return accepts("shuiqiang", itsStep) || accepts("shuiqiang_tuo", itsStep);
    }
    bool isTouched(std::string_view name) const;
    /// True when the touched tool still has its price tag; opens the buy dialog.
    bool offerForSale(int price);

    /// Takes the drag. Returns true, for `onToolDropBegan` to pass on.
    template <class Use>
    bool start(const Touch& touch, Use use) {
        use_ = std::make_unique<Use>(std::move(use));
        use_->begin(*this, touch);
        return true;
    }

    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;

private:
    Owned<ToolUse> use_;
};

} // namespace veltrow
