#pragma once

#include <cmath>
#include <cstdint>

namespace veltrow {

/// A point or an offset. y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    /// Axis by axis.
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    float length() const { return std::hypot(x, y); }
};

/// Yields exactly `to` at t = 1.
inline Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

constexpr float radians(float degrees) {
    return degrees * 0.017453292519943295f;
}

struct Size {
    float width = 0;
    float height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return at({0.5f, 0.5f}); }
    friend constexpr Size operator*(Size size, float k) { return {size.width * k, size.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright box. Its edges belong to it.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect of(Size size) { return {{}, {size.width, size.height}}; }
    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre - size.centre(), centre + size.centre()};
    }

    constexpr Size size() const { return {max.x - min.x, max.y - min.y}; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool contains(Vec2 p) const { return intersects({p, p}); }
    constexpr bool intersects(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    /// The common part; of size 0 where there is none.
    Rect overlap(const Rect& other) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Carries points from one space to another: where the two unit axes and the origin end up.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves.
    static Affine placed(Vec2 position, float degrees, Vec2 scale);

    constexpr Vec2 offset(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 apply(Vec2 point) const { return offset(point) + origin; }
    /// The upright box around the carried box.
    Rect bounds(const Rect& box) const;
    /// True when it squeezes everything onto a line or a point.
    bool isFlat() const;
    /// A flat transform has no way back, so its inverse sends every point far away from anything.
    Affine inverse() const;

    /// First `inner`, then `outer`.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.offset(inner.xAxis), outer.offset(inner.yAxis), outer.apply(inner.origin)};
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// This colour with its alpha multiplied by `opacity` (0 to 1).
    constexpr Color faded(float opacity) const {
        return {r, g, b, static_cast<std::uint8_t>(static_cast<float>(a) * opacity)};
    }
    constexpr Color premultiplied() const {
        const auto times = [this](int level) { return static_cast<std::uint8_t>((level * a + 127) / 255); };
        return {times(r), times(g), times(b), a};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

} // namespace veltrow
