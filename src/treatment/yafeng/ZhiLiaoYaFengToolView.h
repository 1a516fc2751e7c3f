#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The tray of the hunt for stuck food: the magnifier.
class ZhiLiaoYaFengToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    void openCloseUp(Node& marker);

    /// The scrap that the next close-up shows.
    int weiZhi_ = 1;
};

} // namespace veltrow
