#pragma once

#include "decoration/ZhuangShiToolView.h"

namespace veltrow {

/// The tray of hats and glasses, which works by taps alone.
class ZhuangShiTool2View : public ZhuangShiToolView {
protected:
    void onRun() override {
        loadTray("m_csb/zhuangshi_tool2.csb",
                 {{"maozi", ZHUANGSHI_TYPE::Hat}, {"yanjing", ZHUANGSHI_TYPE::Glasses}});
    }
};

} // namespace veltrow
