#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The free handle on its parent, the target. A drag that begins on the target moves it, any other drag turns
/// and scales it, and a tap puts the handle away.
class SelectOperateView : public BaseView {
public:
    /// The box in which a moved target must stay, in the space of the target's parent.
    Vec2 getLeftBottom() const { return leftBottom_; }
    void setLeftBottom(Vec2 corner) { leftBottom_ = corner; }
    Vec2 getRightTop() const { return rightTop_; }
    void setRightTop(Vec2 corner) { rightTop_ = corner; }

    /// Where a point of that same space lies around the target: degrees clockwise from the right, below 360.
    float getRotation(Vec2 point) const;

    /// Hides the target for good once it touches the box's edge.
    void onMove(const Touch& touch);
    void onRotation(const Touch& touch);
    void onScale(const Touch& touch);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override { showPicture("selectflag.png"); }
    void onExit() override;

    Node& target() const { return *parent(); }
    void showPicture(std::string_view picture);
    void recordStart(const Touch& touch);
    /// Makes the target the click node if the touch is on it.
    void grabTarget(const Touch& touch);
    void removeAfterTap(const Touch& touch);

private:
    float startScale_ = 1;
    Vec2 startPoint_;
    float startAngle_ = 0;
    Vec2 leftBottom_;
    Vec2 rightTop_;
};

} // namespace veltrow
