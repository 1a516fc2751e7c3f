#pragma once

#include "dormant/painting/DrawImageManager.h"

namespace veltrow {

/// Adds the mode in which every pass brings the canvas 40 % closer to the brush picture.
class DrawClearManager : public DrawImageManager {
public:
    void drawClearData() {
        paintRects([this](const DrawRect&, int x, int y) { drawClearImage(x, y); });
    }
    void drawClearImage(int x, int y) { mixPixel(x, y, kPercentPerPass, 100); }

private:
    static constexpr int kPercentPerPass = 40;
};

} // namespace veltrow
