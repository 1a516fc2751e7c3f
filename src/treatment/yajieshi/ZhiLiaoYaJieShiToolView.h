#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The calculus tray: two dissolving liquids, water gun and suction, repair liquid.
class ZhiLiaoYaJieShiToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool placeLiquid(const Touch& touch);
};

} // namespace veltrow
