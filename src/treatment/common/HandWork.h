#pragma once

#include "engine/input/Touch.h"

namespace veltrow {

class Node;

/// Work with a tool that already lies in the scene: the finger moves the tool itself, not a copy.
class HandWork {
public:
    virtual ~HandWork() = default;

    /// True takes the touch.
    virtual bool grab(const Touch& touch) = 0;
    virtual void move(const Touch& touch) = 0;
    virtual void release() = 0;
};

/// How far the finger's last move carries a node, in its parent's units.
Vec2 draggedBy(const Node& node, Vec2 from, Vec2 to);

/// The node of a layout that stands for a tool variant: "damoqi" and tag 2 give "damoqi2".
Node& variantOf(const Node& layout, const char* stem, int tag);

} // namespace veltrow
