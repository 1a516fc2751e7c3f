#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The plaque tray: two scalers, water gun and suction, repair liquid.
class ZhiLiaoYaGouToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool placeScaler(const Touch& touch);
};

} // namespace veltrow
