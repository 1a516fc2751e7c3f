#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The trophy shelf, on which the player drags the earned trophies about.
class TrophyView : public BaseView {
public:
    /// Shows each trophy if it is earned, and its grey placeholder if not.
    void showOpenTrophy();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    NodeList earnedTrophies() const;

    Vec2 lastPoint_;
};

} // namespace veltrow
