/*
 * Brings float positions into a range that integer pixel loops can handle, and moves pictures
 * between files, memory and sprites. Floats are clamped before they become ints, because
 * converting NaN or an out-of-range float is undefined behaviour.
 */
#include "dormant/painting/Pixels.h"

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace veltrow {
namespace {

constexpr float kFarthest = 8 * Image::kLargestSide;

} // namespace

PixelArea PixelArea::around(Vec2 centre, Vec2 reach) {
    return {wholeUnits(centre.x - reach.x), wholeUnits(centre.x + reach.x), //
            wholeUnits(centre.y - reach.y), wholeUnits(centre.y + reach.y)};
}

int wholeUnits(float value) {
    return static_cast<int>(std::isnan(value) ? -kFarthest : std::clamp(value, -kFarthest, kFarthest));
}

Vec2 pointOn(const Sprite& sprite, Vec2 world) {
    const Vec2 point = sprite.fromWorld(world);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
        return {-kFarthest, -kFarthest};
    }
    // Both coordinates shrink by one factor, which keeps the direction: with a limit of 100, (400,
    // 200) would become (100, 50).
    const float reach = std::max(std::abs(point.x), std::abs(point.y));
    return reach > kFarthest ? point * (kFarthest / reach) : point;
}

Image loadPixels(std::string_view file) {
    return Image::load(file).value_or(Image{});
}

void showPixels(Sprite& sprite, const Image& image) {
    if (!image.pixels().empty()) {
        sprite.setTexture(std::make_shared<Texture>(image));
    }
}

} // namespace veltrow
