#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The diagnosis screen's button for the album of illnesses.
class ZhenDuanBtnView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override { return pickClickNode({"jibing"}, touch); }
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
