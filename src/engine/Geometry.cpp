/*
 * Does the box and transform arithmetic for placing nodes and carrying points between spaces. A
 * transform is kept as its two carried axes and its origin, and its signed area tells whether it
 * can be undone.
 */
#include "engine/Geometry.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr float kLeastArea = 1e-10f;
constexpr float kFarAway = 1e9f;

float area(const Affine& transform) {
    return transform.xAxis.x * transform.yAxis.y - transform.xAxis.y * transform.yAxis.x;
}

} // namespace

Rect Rect::overlap(const Rect& other) const {
    const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
    const Vec2 high{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
    // Boxes that miss each other would give a negative size: spans 0 to 1 and 3 to 4 have low 3
    // and high 1. Raising high to low makes the size 0.
    return {low, {std::max(low.x, high.x), std::max(low.y, high.y)}};
}

Affine Affine::placed(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, position};
    }
    const float cosine = std::cos(radians(degrees));
    const float sine = std::sin(radians(degrees));
    // With y pointing up, this turns clockwise: at 90 degrees the x axis becomes (0, -1).
    return {Vec2{cosine, -sine} * scale.x, Vec2{sine, cosine} * scale.y, position};
}

Rect Affine::bounds(const Rect& box) const {
    const Vec2 a = apply(box.min);
    const Vec2 b = apply({box.max.x, box.min.y});
    const Vec2 c = apply(box.max);
    const Vec2 d = apply({box.min.x, box.max.y});
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return {{left, bottom}, {right, top}};
}

bool Affine::isFlat() const {
    return std::abs(area(*this)) < kLeastArea;
}

Affine Affine::inverse() const {
    if (isFlat()) {
        return {{}, {}, {kFarAway, kFarAway}};
    }
    const float k = area(*this);
    Affine back{Vec2{yAxis.y, -xAxis.y} / k, Vec2{-yAxis.x, xAxis.x} / k, {}};
    // Needs the new axes already in place. For scale 2 and origin (10, 0) it gives (-5, 0), so
    // that 10 is carried back to 0.
    back.origin = -back.offset(origin);
    return back;
}

} // namespace veltrow
