#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The tray of the parasites close-up: two drills, tweezers, filler, forceps and a new tooth.
class ZhiLiaoJiShengChongDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool catchParasite(const Touch& touch);
    bool fill(const Touch& touch);
};

} // namespace veltrow
