#pragma once

#include <functional>

namespace veltrow {

class Node;

/// The zoom onto the teeth. The face and the teeth are two layouts that make the same move.
struct TeethZoom {
    static constexpr float kSeconds = 0.5f;

    static void zoomIn(Node& node);
    static void zoomOut(Node& node, std::function<void()> then);
    static void setZoomedIn(Node& node);
};

} // namespace veltrow
