#pragma once

#include "dormant/painting/ImageCache.h"

namespace veltrow {

/// How the brush picture gets onto the canvas.
enum class DRAWTYPE : int {
    Copy = 0,  ///< As it is
    Cover = 1, ///< Fading out towards the brush's rim
    Clear = 2, ///< A share at each pass
};

/// One area that a brush step paints.
struct DrawRect : PixelArea {
    int cx = 0;
    int cy = 0;
    /// Only what lies closer to the centre than the radius is painted.
    bool circle = false;
};

/// A canvas as painted so far, or a brush picture.
struct DrawImageIcon {
    std::string file;
    Image image;
};

/// What all painting modes share: the settings, the canvas ("init") and brush ("draw") pictures, the pass.
class DrawImageManager {
public:
    Image* getInitImage() const { return initImage_; }
    void setInitImage(Image* canvas) { initImage_ = canvas; }
    Image* getDrawImage() const { return drawImage_; }
    void setDrawImage(Image* brush) { drawImage_ = brush; }
    /// Whether the way from one touch point to the next is painted too.
    bool getIsAuto() const { return isAuto_; }
    void setIsAuto(bool isAuto) { isAuto_ = isAuto; }
    int getRadius() const { return radius_; }
    void setRadius(int radius) { radius_ = radius; }
    DRAWTYPE getDrawType() const { return drawType_; }
    void setDrawType(DRAWTYPE type) { drawType_ = type; }
    /// The steps since the sprite last got a new texture.
    int getDrawLockNum() const { return drawLockNum_; }
    void setDrawLockNum(int steps) { drawLockNum_ = steps; }

    Image& getInitImageIcon(const std::string& file) { return initImageIcons_.get(file); }
    Image& getDrawImageIcon(const std::string& file) { return drawImageIcons_.get(file); }

protected:
    /// One pass: calls `paint(rect, x, y)` for each canvas pixel of each of `drawRects_`.
    template <class Paint>
    void paintRects(Paint paint) {
        isChanged_ = false;
        if (!initImage_) {
            return;
        }
        for (const DrawRect& rect : drawRects_) {
            forEachPixel(*initImage_, rect, [&](int x, int y) {
                if (!rect.circle || squared(x - rect.cx) + squared(y - rect.cy) < squared(radius_)) {
                    paint(rect, x, y);
                    isChanged_ = true;
                }
            });
        }
    }

    /// Moves a canvas pixel `share` parts in `whole` towards the brush's pixel, if there are both.
    void mixPixel(int x, int y, std::int64_t share, std::int64_t whole) {
        Color* canvas = initImage_ && drawImage_ ? pixelAt(*initImage_, x, y) : nullptr;
        if (!canvas || pixelIndex(*initImage_, x, y) >= drawImage_->pixels().size()) {
            return;
        }
        const Color brush = drawImage_->pixels()[pixelIndex(*initImage_, x, y)];
        const auto mixed = [&](int from, int to) {
            return static_cast<std::uint8_t>((from * (whole - share) + to * share) / whole);
        };
        *canvas = {mixed(canvas->r, brush.r), mixed(canvas->g, brush.g), mixed(canvas->b, brush.b),
                   mixed(canvas->a, brush.a)};
    }

    static std::int64_t squared(std::int64_t value) { return value * value; }

    std::vector<DrawRect> drawRects_;
    ImageCache<DrawImageIcon> initImageIcons_;
    /// The last pass reached the canvas.
    bool isChanged_ = false;

private:
    ImageCache<DrawImageIcon> drawImageIcons_;
    Image* initImage_ = nullptr;
    Image* drawImage_ = nullptr;
    bool isAuto_ = false;
    int radius_ = 0;
    DRAWTYPE drawType_ = DRAWTYPE::Copy;
    int drawLockNum_ = 0;
};

} // namespace veltrow
