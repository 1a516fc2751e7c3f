/*
 * Turns a one-finger drag into a move, or a turn and scale, of the parent node. The start of a
 * touch records point, scale and angle, and the click node then decides the mode. Turning and
 * scaling are measured from that start, not from the last move. The end of a touch deletes a
 * target that was dragged out, or else checks for a tap.
 */
#include "dormant/handle/SelectOperateView.h"

#include "dormant/handle/SelectOperateManager.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <numbers>

namespace veltrow {
namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 2;
constexpr float kTapTolerance = 30;

/// How many times longer a distance along one axis has become; 0, which never wins, if it began at 0.
float stretch(float from, float to) {
    return from == 0 ? 0 : std::abs(to / from);
}

} // namespace

void SelectOperateView::showPicture(std::string_view picture) {
    setAnchor({0.5f, 0.5f});
    Sprite& sprite = add<Sprite>(picture);
    setSize(sprite.size());
    sprite.setPosition(size().centre());
}

void SelectOperateView::onExit() {
    // A tap removes the handle without going through the manager, which has to forget it all the
    // same.
    SelectOperateManager::getInstance().clearSelectOperate();
}

float SelectOperateView::getRotation(Vec2 point) const {
    const Vec2 arm = point - target().position();
    // atan2 gives -180 to 180, anticlockwise. Straight up is 90 and becomes 270; straight down is
    // -90 and becomes 90.
    const auto anticlockwise = static_cast<float>(std::atan2(arm.y, arm.x) / std::numbers::pi * 180);
    return anticlockwise > 0 ? 360 - anticlockwise : -anticlockwise;
}

void SelectOperateView::recordStart(const Touch& touch) {
    startPoint_ = touch.location;
    startScale_ = target().scale().x;
    startAngle_ = getRotation(target().worldToParent(touch.location));
}

void SelectOperateView::grabTarget(const Touch& touch) {
    if (getIsClickNode(target(), touch.location)) {
        setClickNode(&target());
    }
}

bool SelectOperateView::onTouchBegan(const Touch& touch) {
    // grabTarget only sets the click node, so one left from the last touch has to go first.
    setClickNode(nullptr);
    recordStart(touch);
    grabTarget(touch);
    return true;
}

void SelectOperateView::onTouchMoved(const Touch& touch) {
    if (getClickNode()) {
        onMove(touch);
    } else {
        onScale(touch);
        onRotation(touch);
    }
}

void SelectOperateView::onTouchEnded(const Touch& touch) {
    if (target().isVisible()) {
        removeAfterTap(touch);
    } else {
        target().removeFromParent();
    }
}

void SelectOperateView::removeAfterTap(const Touch& touch) {
    const Vec2 way = touch.location - startPoint_;
    // Each axis is judged alone, from start and end: (30, 30) is still a tap, (31, 0) is not.
    if (std::abs(way.x) <= kTapTolerance && std::abs(way.y) <= kTapTolerance) {
        removeFromParent();
    }
}

void SelectOperateView::onMove(const Touch& touch) {
    const Vec2 place = target().worldToParent(touch.location);
    target().setPosition(place);
    if (place.x <= leftBottom_.x || place.x >= rightTop_.x || place.y <= leftBottom_.y ||
        place.y >= rightTop_.y) {
        // Only hidden here: the handle is the target's child and still has to receive the touch's
        // end, where onTouchEnded removes the target.
        target().setVisible(false);
    }
}

void SelectOperateView::onRotation(const Touch& touch) {
    target().setRotation(getRotation(target().worldToParent(touch.location)) - startAngle_);
}

void SelectOperateView::onScale(const Touch& touch) {
    const Vec2 from = target().worldToParent(startPoint_) - target().position();
    const Vec2 to = target().worldToParent(touch.location) - target().position();
    // A touch that began on the target's very centre gives no ratio. Otherwise the axis that grew
    // more decides: (20, 10) to (30, 30) gives max(1.5, 3) = 3, and a start scale of 1 becomes 3,
    // cut to 2.
    if (from != Vec2{}) {
        const float factor = std::max(stretch(from.x, to.x), stretch(from.y, to.y));
        target().setScale(std::clamp(startScale_ * factor, kSmallestScale, kLargestScale));
    }
}

} // namespace veltrow
