#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The missing-teeth tray: the magnifier and a new tooth.
class ZhiLiaoQueYaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool search(const Touch& touch);
};

} // namespace veltrow
