#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The periodontitis close-up's tray: forceps, swab, medicine and a new tooth.
class ZhiLiaoYaZhouYanDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool placeForceps(const Touch& touch);
};

} // namespace veltrow
