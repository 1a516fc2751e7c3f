#pragma once

#include "dormant/painting/DrawClearManager.h"

namespace veltrow {

/// Adds the mode in which the brush picture shows fully at the brush's centre and not at all at its rim.
class DrawCoverManager : public DrawClearManager {
public:
    void drawCoverData() {
        paintRects([this](const DrawRect& rect, int x, int y) { drawCoverImage(rect, x, y); });
        isChanged_ = isChanged_ && getRadius() > 0;
    }

    /// A brush without a radius paints nothing.
    void drawCoverImage(const DrawRect& rect, int x, int y) {
        const auto fromCentre =
            static_cast<int>(std::sqrt(static_cast<double>(squared(x - rect.cx) + squared(y - rect.cy))));
        if (fromCentre < getRadius()) {
            mixPixel(x, y, getRadius() - fromCentre, getRadius());
        }
    }
};

} // namespace veltrow
