#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The tray of the close-up of a missing tooth: two root tools, the swab.
class ZhiLiaoQueYaDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;
};

} // namespace veltrow
