#pragma once

#include "engine/scene/Node.h"

#include <deque>

namespace veltrow {

class Texture;

struct StreakSettings {
    float fadeSeconds = 1;
    /// A shorter move adds nothing to the trail.
    float minSegment = 1;
    float width = 10;
    Color color;
    /// Stretched along the trail, its top at the head.
    std::string picture;
};

/// A fading ribbon through the places in its parent where the node has lately been.
class MotionStreak : public Node {
public:
    MotionStreak() = default;
    explicit MotionStreak(const StreakSettings& settings);

protected:
    void update(float seconds) override;
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    struct Point {
        Vec2 place;
        float secondsLeft;
    };

    StreakSettings settings_;
    std::shared_ptr<Texture> texture_;
    /// Oldest first.
    std::deque<Point> trail_;
};

} // namespace veltrow
