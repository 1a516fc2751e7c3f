#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The parasites tray: only the magnifier.
class ZhiLiaoJiShengChongToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;
};

} // namespace veltrow
