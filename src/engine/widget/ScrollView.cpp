/*
 * Moves a container inside a clipped window, by finger, by fling or by a timed glide. A touch sets
 * the grip, moves place the content relative to it, and `update` meanwhile measures the speed.
 * Once the grip is gone, `update` lets the content coast on and spring back to its limits.
 * Movement goes through `place`, which also reports it, and `halt` ends whatever is under way
 * before something new starts.
 */
#include "engine/widget/ScrollView.h"

#include "engine/action/Actions.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace veltrow {
namespace {

/// A small child's tap wanders about this far.
constexpr float kTapSlop = 16;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverpull = 0.35f;
constexpr float kFastestFling = 4000;
constexpr float kSlowestCoast = 10;
constexpr float kSettledDistance = 0.5f;

// Shares for each step.
constexpr float kNewSpeedWeight = 0.4f;
constexpr float kSpeedKept = 0.95f;
constexpr float kSpeedKeptPastEnd = 0.5f;
constexpr float kSpringBack = 0.2f;

// Tags the glide, so that `halt` can stop it by itself.
constexpr int kScrollAction = 1;

Vec2 axesOf(ScrollDirection direction) {
    return {direction == ScrollDirection::Vertical ? 0.0f : 1.0f,
            direction == ScrollDirection::Horizontal ? 0.0f : 1.0f};
}

} // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : container_(add<Node>()), direction_(direction) {
    setSize(viewSize);
    container_->setSize(viewSize);
    setUpdating(true);
}

void ScrollView::setContentSize(Size size) {
    container_->setSize(size);
    place(withinLimits(offset()));
}

// With y pointing up, a view 300 high and content 1000 high give y from -700 to 0. Content only
// 200 high gives 100 for both limits, which pins it to the top.
Vec2 ScrollView::minOffset() const {
    return {std::min(size().width - contentSize().width, 0.0f), size().height - contentSize().height};
}

Vec2 ScrollView::maxOffset() const {
    return {0, std::max(minOffset().y, 0.0f)};
}

void ScrollView::setOffset(Vec2 offset) {
    halt();
    place(withinLimits(offset));
}

void ScrollView::scrollTo(Vec2 target, float seconds) {
    halt();
    const auto glide = [this, from = offset(), to = withinLimits(target)](float t) {
        place(mix(from, to, t));
    };
    run(tween(seconds, glide), kScrollAction);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isShown() || !contains(touch.location)) {
        return false;
    }
    halt();
    // Content caught while it springs back must not jump at the first move.
    const Vec2 limit = withinLimits(offset());
    // Undoes the damping of `onTouchMoved`: content caught 35 past its end is gripped as if 100
    // past, and 100 * 0.35 puts it at 35 again.
    grip_ = Grip{fromWorld(touch.location), limit + (offset() - limit) / kOverpull, offset()};
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!grip_) {
        return;
    }
    const Vec2 way = (fromWorld(touch.location) - grip_->finger) * axesOf(direction_);
    // Once dragging, a touch stays a drag, even if the finger returns to where it began.
    grip_->isDragging = grip_->isDragging || way.length() > kTapSlop;
    if (grip_->isDragging) {
        const Vec2 wanted = grip_->offset + way;
        // Within the limits both ends of the mix are equal, so the content follows the finger
        // exactly. Without bouncing the share is 0, which stops it at the limit.
        place(mix(withinLimits(wanted), wanted, bounces_ ? kOverpull : 0));
    }
}

void ScrollView::onTouchEnded(const Touch&) {
    grip_.reset();
    if (const float speed = velocity_.length(); speed > kFastestFling) {
        velocity_ = velocity_ * (kFastestFling / speed);
    }
}

void ScrollView::onTouchCancelled(const Touch&) {
    grip_.reset();
    velocity_ = {};
}

void ScrollView::didScroll() {
    if (delegate_) {
        delegate_->scrollViewDidScroll(*this);
    }
}

void ScrollView::update(float seconds) {
    if (grip_) {
        // Smooths the speed over several steps: from rest, a steady 1000 reads as 400, 640, then
        // 784. A finger that rests before lifting lets it die down again.
        velocity_ = mix(velocity_, (offset() - grip_->offsetLastStep) / seconds, kNewSpeedWeight);
        grip_->offsetLastStep = offset();
    } else if (velocity_ != Vec2{} || offset() != withinLimits(offset())) {
        coast(seconds);
    }
}

void ScrollView::coast(float seconds) {
    const Vec2 next = offset() + velocity_ * seconds;
    const Vec2 limit = withinLimits(next);
    // Each axis slows by itself, and faster where it has run past its end.
    velocity_ = velocity_ * Vec2{next.x == limit.x ? kSpeedKept : kSpeedKeptPastEnd,
                                 next.y == limit.y ? kSpeedKept : kSpeedKeptPastEnd};
    if (velocity_.length() < kSlowestCoast) {
        velocity_ = {};
    }
    // A gap of 50 shrinks to 40 in one step. Within half a unit the content lands exactly on the
    // limit, which lets `update` stop coasting.
    place(bounces_ && distance(next, limit) > kSettledDistance ? mix(next, limit, kSpringBack) : limit);
}

void ScrollView::drawBranch(DrawList& list, const Affine& transform, float opacity) const {
    list.pushClip(transform.bounds(Rect::of(size())));
    Node::drawBranch(list, transform, opacity);
    list.popClip();
}

Vec2 ScrollView::withinLimits(Vec2 offset) const {
    const Vec2 low = minOffset();
    const Vec2 high = maxOffset();
    return {std::clamp(offset.x, low.x, high.x), std::clamp(offset.y, low.y, high.y)};
}

// Callers do this last, because `didScroll` may reload a table, and that halts the movement and
// clears the grip.
void ScrollView::place(Vec2 offset) {
    container_->setPosition(offset);
    didScroll();
}

void ScrollView::halt() {
    stopAction(kScrollAction);
    velocity_ = {};
    grip_.reset();
}

} // namespace veltrow
