#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The home screen's badge that leads to the review page.
class RateUsView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    /// It opens the store's review page.
    bool commitsOnRelease(const Touch&) const override { return getClickNode() != nullptr; }
};

} // namespace veltrow
