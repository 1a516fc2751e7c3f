#pragma once

#include "decoration/ZhuangShiToolView.h"

namespace veltrow {

/// The tray of tooth colour, pattern and ornament. Its tools can be dragged, and work wherever they land.
class ZhuangShiTool1View : public ZhuangShiToolView {
protected:
    void onRun() override;
    bool onToolDropBegan(const Touch& touch) override;
    void onToolDropMoved(const Touch& touch) override;
    void onToolDropEnded(const Touch& touch) override;
};

} // namespace veltrow
