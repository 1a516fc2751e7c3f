#pragma once

#include "dormant/painting/DrawCoverManager.h"

namespace veltrow {

/// Adds the mode in which the canvas takes the brush picture's pixels as they are.
class DrawCopyManager : public DrawCoverManager {
public:
    void drawCopyData() {
        paintRects([this](const DrawRect&, int x, int y) { drawCopyImage(x, y); });
    }
    void drawCopyImage(int x, int y) { mixPixel(x, y, 1, 1); }
};

} // namespace veltrow
