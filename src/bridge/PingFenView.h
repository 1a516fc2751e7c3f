#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The popup that asks for a review in the store.
class PingFenView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    /// Confirming opens the store's review page.
    bool commitsOnRelease(const Touch&) const override { return isClickNodeNamed("queding"); }
};

} // namespace veltrow
