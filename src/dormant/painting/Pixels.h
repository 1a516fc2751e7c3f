#pragma once

#include "engine/render/Image.h"

#include <algorithm>

namespace veltrow {

class Sprite;

// The painting tools address a picture in the space of its sprite, in whole units. A point stands for the
// pixel just below it: x runs from 0 to the width - 1, and y from 1 to the height.

/// Whole-unit bounds, all four of which belong to the area.
struct PixelArea {
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;

    /// The area within those distances of a point, truncated.
    static PixelArea around(Vec2 centre, Vec2 reach);
};

/// Where that point's pixel is among the picture's pixels. The point must be inside.
inline std::size_t pixelIndex(const Image& image, int x, int y) {
    const int index = x + (image.height() - y) * image.width();
    return static_cast<std::size_t>(index);
}

/// Null for a point outside the picture.
inline Color* pixelAt(Image& image, int x, int y) {
    const bool isInside = x >= 0 && x < image.width() && y >= 1 && y <= image.height();
    return isInside ? &image.pixels()[pixelIndex(image, x, y)] : nullptr;
}

/// Calls `visit(x, y)` for each point of the area that is inside the picture.
template <class Visit>
void forEachPixel(const Image& image, const PixelArea& area, Visit visit) {
    const int lastX = std::min(area.x1, image.width() - 1);
    const int lastY = std::min(area.y1, image.height());
    for (int y = std::max(area.y0, 1); y <= lastY; ++y) {
        for (int x = std::max(area.x0, 0); x <= lastX; ++x) {
            visit(x, y);
        }
    }
}

/// Truncates towards 0. A value far beyond any picture stays beyond it, but small enough to compute with.
int wholeUnits(float value);

/// A world point in the sprite's space. One that is absurdly far away is pulled in, along its direction.
Vec2 pointOn(const Sprite& sprite, Vec2 world);

/// An empty picture, which has no inside, when the file cannot be loaded.
Image loadPixels(std::string_view file);

/// Gives the sprite a new texture with those pixels, unless there are none.
void showPixels(Sprite& sprite, const Image& image);

} // namespace veltrow
