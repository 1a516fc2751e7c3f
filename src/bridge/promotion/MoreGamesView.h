#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The home screen's more-games button. It opens the more-apps panel.
class MoreGamesView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

    /// Starts the changing picture and the glint that circles the button.
    void addAction();
    /// Its holder shows it at a fraction of its size, which keeps the enlarged pictures sharp.
    Node& button() const { return ui().child("holder/moregames"); }

private:
    void slideInWithBadge();
};

} // namespace veltrow
