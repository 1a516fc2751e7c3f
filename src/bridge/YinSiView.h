#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The privacy consent of the first start. It acts as the finger comes down.
class YinSiView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void agree();
    void touchPermissionPanel(const Touch& touch);
    void confirmPermission();
};

} // namespace veltrow
