#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

class ScrollView;

enum class ScrollDirection { Vertical, Horizontal, Both };

/// Hears of a scroll view's movements. It must outlive the view, as an ancestor does.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
};

/// A window of the node's size onto a larger container, which the finger drags and flings.
/// Its owner either hands touches to the three handlers or calls `listenForTouches` on it.
class ScrollView : public Node {
public:
    explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Both);

    /// The parent of whatever scrolls.
    Node& container() const { return *container_; }
    Size contentSize() const { return container_->size(); }
    void setContentSize(Size size);

    ScrollDirection direction() const { return direction_; }
    /// Whether the content can be pulled past its ends, to spring back. On at first.
    void setBounces(bool bounces) { bounces_ = bounces; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    /// Where the container's lower left corner is in the view.
    Vec2 offset() const { return container_->position(); }
    /// Shows the content's top and its right end. Content smaller than the view stays at the top left.
    Vec2 minOffset() const;
    /// Shows the content's bottom and its left end.
    Vec2 maxOffset() const;
    /// Both keep within the limits and end any other movement.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float seconds);

    /// Accepts a touch inside the view, unless the view is hidden.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    /// Lets go, with neither a fling nor a tap.
    void onTouchCancelled(const Touch& touch) override;

protected:
    /// Whether the finger is down and has not moved far enough to scroll.
    bool isPressed() const { return grip_ && !grip_->isDragging; }
    bool contains(Vec2 world) const { return Rect::of(size()).contains(fromWorld(world)); }
    virtual void didScroll();

    void update(float seconds) override;
    void drawBranch(DrawList& list, const Affine& transform, float opacity) const override;

private:
    struct Grip {
        Vec2 finger;
        Vec2 offset;
        Vec2 offsetLastStep;
        bool isDragging = false;
    };

    Vec2 withinLimits(Vec2 offset) const;
    void place(Vec2 offset);
    void halt();
    void coast(float seconds);

    Handle<> container_;
    ScrollDirection direction_;
    ScrollViewDelegate* delegate_ = nullptr;
    std::optional<Grip> grip_;
    Vec2 velocity_;
    bool bounces_ = true;
};

} // namespace veltrow
