/*
 * Records where the node has been and draws those places as a textured strip that fades with age.
 * Each update ages the points, drops the expired ones and adds the present position if it is far
 * enough from the newest.
 */
#include "engine/widget/MotionStreak.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace veltrow {

MotionStreak::MotionStreak(const StreakSettings& settings)
    : settings_(settings), texture_(settings.picture.empty() ? nullptr : textures().get(settings.picture)) {
    setColor(settings.color);
    // With no fade time the trail stays empty, so `draw` returns before it divides by that time.
    setUpdating(settings.fadeSeconds > 0);
}

void MotionStreak::update(float seconds) {
    for (Point& point : trail_) {
        point.secondsLeft -= seconds;
    }
    std::erase_if(trail_, [](const Point& point) { return point.secondsLeft <= 0; });
    if (trail_.empty() || distance(trail_.back().place, position()) >= settings_.minSegment) {
        trail_.push_back({position(), settings_.fadeSeconds});
    }
}

void MotionStreak::draw(DrawList& list, const Affine& transform, float opacity) const {
    if (trail_.size() < 2) {
        return;
    }
    const std::size_t last = trail_.size() - 1;
    std::vector<Vertex> edges;
    for (std::size_t i = 0; i <= last; ++i) {
        // The direction at a point runs from its previous to its next neighbour; an end point
        // stands in for the neighbour it lacks.
        const Vec2 way = trail_[std::min(i + 1, last)].place - trail_[i > 0 ? i - 1 : 0].place;
        // At right angles to the way, half the width long: way (3, 4) and width 10 give (-4, 3).
        // The lower bound of 1 prevents a division by zero.
        const Vec2 side = Vec2{-way.y, way.x} * (settings_.width / 2 / std::max(way.length(), 1.0f));
        const Color shade = color().faded(opacity * trail_[i].secondsLeft / settings_.fadeSeconds);
        const float along = static_cast<float>(i) / static_cast<float>(last);
        edges.push_back({trail_[i].place + side, shade, {0, along}});
        edges.push_back({trail_[i].place - side, shade, {1, along}});
    }
    // The points are in the parent's space, so the node's own transform is taken out again.
    const Affine parentSpace = transform * toParentTransform().inverse();
    // Neighbouring triangles share two edge points, so 3 places give 6 edge points and 4
    // triangles.
    for (std::size_t i = 0; i + 3 <= edges.size(); ++i) {
        list.addTriangles(texture_.get(), parentSpace, std::span(edges).subspan(i, 3));
    }
}

} // namespace veltrow
