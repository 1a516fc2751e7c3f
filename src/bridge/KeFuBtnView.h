#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The button that opens the customer-service panel.
class KeFuBtnView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
