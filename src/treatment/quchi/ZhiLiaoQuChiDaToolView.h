#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The tray of the caries close-up: two drills, filler, forceps and a new tooth.
class ZhiLiaoQuChiDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool fill(const Touch& touch);
};

} // namespace veltrow
