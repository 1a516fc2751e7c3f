#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The bad-breath tray: magnifier, two sprays, water gun and suction.
class ZhiLiaoKouChouToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool search(const Touch& touch);
    bool placeSpray(const Touch& touch);
};

} // namespace veltrow
