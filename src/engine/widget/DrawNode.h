#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// A node that shows straight lines with round ends, given in its own space.
class DrawNode : public Node {
public:
    struct Line {
        Vec2 from;
        Vec2 to;
        float width;
        Color color;
    };

    explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

    /// For the lines drawn from now on.
    void setLineWidth(float width) { lineWidth_ = width; }
    void drawLine(Vec2 from, Vec2 to, Color color) { lines_.push_back({from, to, lineWidth_, color}); }
    void clear() { lines_.clear(); }
    const std::vector<Line>& lines() const { return lines_; }

protected:
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    float lineWidth_;
    std::vector<Line> lines_;
};

} // namespace veltrow
