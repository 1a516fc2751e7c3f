#pragma once

#include "framework/SUIView.h"

namespace veltrow {

/// The customer-service panel, with the switch for the permission request.
class KeFuView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
