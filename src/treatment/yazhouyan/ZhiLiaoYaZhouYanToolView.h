#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The periodontitis tray: needle and swab, then the magnifier.
class ZhiLiaoYaZhouYanToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    bool prick(const Touch& touch);
    bool search(const Touch& touch);
};

} // namespace veltrow
