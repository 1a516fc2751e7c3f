#include "dormant/painting/EatManager.h"

#include <cstdlib>

namespace veltrow {
namespace {

struct BiteShape {
    /// Half its width and height, in radii.
    Vec2 reach;
    bool isRound = false;
};

constexpr BiteShape kBiteShapes[] = {{{1, 1}, true}, {{1, 1}}, {{2, 1}}, {{1, 2}}};

} // namespace

EatManager& EatManager::getInstance() {
    static EatManager instance;
    return instance;
}

void EatManager::onEat(Sprite& sprite, const std::string& file, const Touch& touch, int r) {
    eatImage_ = &getEatImageIcon(file);
    const Vec2 centre = pointOn(sprite, touch.location);
    const auto radius = static_cast<float>(r);
    const BiteShape shape = kBiteShapes[static_cast<std::size_t>(std::rand()) % std::size(kBiteShapes)];
    const Vec2 reach = shape.reach * radius;
    forEachPixel(*eatImage_, PixelArea::around(centre, reach), [&](int x, int y) {
        const Vec2 way = Vec2{static_cast<float>(x), static_cast<float>(y)} - centre;
        // A box that ends just left of the picture is truncated onto its first column.
        if (shape.isRound ? way.x * way.x + way.y * way.y < radius * radius : way.x <= reach.x) {
            onChangeRGB(x, y);
        }
    });
    showPixels(sprite, *eatImage_);
}

void EatManager::onChangeRGB(int x, int y) {
    if (Color* pixel = eatImage_ ? pixelAt(*eatImage_, x, y) : nullptr) {
        *pixel = kClear;
    }
}

} // namespace veltrow
