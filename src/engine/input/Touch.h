#pragma once

#include "engine/Geometry.h"

namespace veltrow {

/// The finger, in scene units.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;

    Vec2 delta() const { return location - previous; }
};

enum class Key { Back = 6 };

/// How a node takes part in input. Lower priorities are asked first, equal ones in the order they began to
/// listen; at `kByDrawingOrder` the node drawn on top is asked first.
struct Listening {
    static constexpr int kByDrawingOrder = 0;

    int priority = kByDrawingOrder;
    /// A touch that the node claims is hidden from every later listener.
    bool swallows = true;
};

} // namespace veltrow
