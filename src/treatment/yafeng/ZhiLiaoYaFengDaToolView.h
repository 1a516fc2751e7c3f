#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The tray of the close-up of stuck food: two flosses, the swab.
class ZhiLiaoYaFengDaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;
};

} // namespace veltrow
