#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The misaligned-teeth tray: paste, two toothbrushes, swab, brackets and wire.
class ZhiLiaoZouXingToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    void showBracesPage();
    void pointAtBrackets() const;
    bool wipeBlood(const Touch& touch);
};

} // namespace veltrow
