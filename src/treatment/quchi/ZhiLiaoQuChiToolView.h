#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The caries tray: only the magnifier.
class ZhiLiaoQuChiToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;
};

} // namespace veltrow
