#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The title screen, with the start button and the badges for parents.
class HomeView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void addBadges();
    void addHealthNotice();
    /// The title drops in and the button pops up.
    void addStartAction();
    /// Both pulse from then on.
    void addAction();
    void onStart();
};

} // namespace veltrow
