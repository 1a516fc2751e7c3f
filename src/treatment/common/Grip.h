#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// How a tool looks in the hand.
struct Grip {
    /// Without one, the hand holds a copy of the tray's node.
    std::string_view picture = {};
    float rotation = 0;
    float scale = 1.2f;
    /// Otherwise the finger holds it near the lower right corner.
    bool isCentred = true;
};

/// Where a tool works: an offset from the finger, in shares of the copy's width and height as it is drawn.
/// The copy's rotation plays no part.
struct Tip {
    Vec2 byWidth = {};
    Vec2 byHeight = {};
    /// It also works at the opposite offset.
    bool isDoubleEnded = false;

    Vec2 offsetOn(const Node& copy) const {
        return byWidth * (copy.size().width * copy.scale().x) +
               byHeight * (copy.size().height * copy.scale().y);
    }
};

/// The tip of a tool held at 45 degrees, that share of its length away from the finger towards the upper
/// left.
constexpr Vec2 upperLeft(float share) {
    constexpr float kDiagonal = 0.6657737500283538f;
    return {-share * kDiagonal, share * kDiagonal};
}

/// The point of an upright tool that is tilted to the left: the needle, the repair liquid.
inline constexpr Grip kTiltedLeft{.rotation = -45};
inline constexpr Tip kTiltedPoint{.byHeight = upperLeft(0.5f)};

inline constexpr Grip kSwabGrip{.rotation = 45};
inline constexpr Tip kSwabHeads{.byWidth = upperLeft(0.38f), .isDoubleEnded = true};

inline constexpr Grip kFillerGrip{.picture = "m_zhenliao/gongju/s_tcq_1.png", .scale = 0.7f};
inline constexpr Tip kFillerNozzle{.byWidth = {-0.5f, 0}, .byHeight = {0, -0.5f}};

/// Where a small piece works, such as a tooth or a brace.
inline constexpr Tip kPieceTip{.byWidth = {-0.3f, 0}, .byHeight = {0, 0.3f}};

} // namespace veltrow
