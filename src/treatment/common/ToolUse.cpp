/*
 * Carries one drag from the tray to its subclass: the three public calls store the latest touch
 * and then run the matching hook, which works through the accessors here. A drag closes in one of
 * three ways: `retry` stays on the step, `goOn` advances at a release, and `finish` advances in
 * mid-drag. The two free functions look after the tool's node itself, in the tray or lying in the
 * scene.
 */
#include "treatment/common/ToolUse.h"

#include "app/MainLayer.h"
#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Cues.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kEdgeMargin = 40;
/// The corner that the folded button bar covers.
constexpr Size kButtonBarCorner{130, 340};

} // namespace

// The tray and the touch are stored first because the hooks read them, and the pick-up comes
// before `onBegin` so that the copy is already in the hand there.
void ToolUse::begin(ZhiLiaoCaoZuoToolView& tray, const Touch& touch) {
    tray_ = tray;
    touch_ = touch;
    onPickUp();
    onBegin();
}

void ToolUse::move(const Touch& touch) {
    touch_ = touch;
    onMove();
}

void ToolUse::release(const Touch& touch) {
    touch_ = touch;
    onRelease();
}

void ToolUse::onPickUp() {
    tray().pickUp(touch_, *Handle<>(tray().getClickNode()), grip_);
}

// Bound only in `begin`, so a subclass must not use this, or the accessors built on it, in its
// constructor.
ZhiLiaoCaoZuoToolView& ToolUse::tray() const {
    return *tray_;
}

Node& ToolUse::tool() const {
    return *Handle<>(tray().getDropNode());
}

Sprite& ToolUse::copy() const {
    return *Handle<Sprite>(tray().getDropingView());
}

Vec2 ToolUse::tipPoint() const {
    return touch_.location + tip_.offsetOn(copy());
}

// The other end of a double-ended tool lies opposite the finger: with the finger at (200, 300) and
// an offset of (-30, 40), the points tried are (170, 340) and (230, 260).
bool ToolUse::touches(const Node& target, float reach) const {
    const Vec2 offset = tip_.offsetOn(copy());
    return BaseView::getIsClickNodeRect(target, touch_.location + offset, reach) ||
           (tip_.isDoubleEnded && BaseView::getIsClickNodeRect(target, touch_.location - offset, reach));
}

Node* ToolUse::firstTouched(const NodeList& targets, float reach) const {
    const auto found = std::ranges::find_if(targets, [&](const Node& each) { return touches(each, reach); });
    return found == targets.end() ? nullptr : &found->get();
}

// Enters the tray's current step again, without going through the view, so the view's own work for
// that step is not repeated.
void ToolUse::retry() const {
    clearHints();
    tray().changeStep(tray().step());
}

void ToolUse::goOn(GAME_STEP next) const {
    clearHints();
    tray().view().changeStep(next);
}

void ToolUse::finish(GAME_STEP next) const {
    // The tool goes back before the step changes, so that the next step finds the tray in order.
    tray().onDropEndOther(touch_);
    goOn(next);
}

void setUsedUp(Node& tool, bool usedUp) {
    const int opacity = usedUp ? OpacityState::kGone : OpacityState::kFull;
    tool.setOpacity(opacity);
    if (Node* shadow = BaseView::getYingZi(tool)) {
        shadow->setOpacity(opacity);
    }
}

void keepInReach(Node& tool) {
    const Size window = windowSize();
    const float margin = kEdgeMargin * interfaceFactor();
    const Size corner = kButtonBarCorner * interfaceFactor();
    const float floor = MainLayer::getInstance().y();

    const Vec2 centre = tool.worldBox().centre();
    // Beside the button bar the left limit is wider. In a window of 1000 by 600 with a factor of
    // 1, a tool centred at (50, 500) is above 600 - 340 = 260, so it moves to x = 130; at y = 200
    // it would move to x = 40.
    const float left = centre.y > window.height - corner.height ? corner.width : margin;
    const Vec2 reachable{std::max(left, std::min(centre.x, window.width - margin)),
                         std::max(floor + margin, std::min(centre.y, window.height - margin))};
    if (reachable != centre) {
        // The shift is measured between box centres but applied to the node's position, which need
        // not be the centre of its box.
        tool.setPosition(tool.worldToParent(tool.worldPosition() + reachable - centre));
    }
}

} // namespace veltrow
