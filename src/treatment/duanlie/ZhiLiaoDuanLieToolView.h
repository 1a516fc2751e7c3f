#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The broken-teeth tray: grinder and pen, filler and curing lamp.
class ZhiLiaoDuanLieToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool grind(const Touch& touch);
    bool fill(const Touch& touch);
    bool placeLamp(const Touch& touch);
};

} // namespace veltrow
