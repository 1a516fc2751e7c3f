#pragma once

#include "engine/scene/Handle.h"

namespace veltrow {

class DrawNode;

/// Draws a line that follows the finger. Points are in the world.
class DrawLineManager {
public:
    static DrawLineManager& getInstance();

    /// Starts a new drawing on the parent. An earlier one stays where it is.
    void addDraw(Node& parent);
    void removeDraw();

    void onDrawBegin(Vec2 point) { start_ = point; }
    /// Extends a free-hand trail.
    void onDrawMove(Vec2 point, float width, Color color);
    /// Redraws one straight line from the start.
    void onDrawMoveZhiLine(Vec2 point, float width, Color color);

private:
    void drawTo(Vec2 point, float width, Color color);

    Vec2 start_;
    Handle<DrawNode> drawing_;
};

} // namespace veltrow
