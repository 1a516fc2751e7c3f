/*
 * Turns each stored line into a fan of untextured triangles, shaped like a bar with rounded ends.
 */
#include "engine/widget/DrawNode.h"

#include "engine/render/DrawList.h"

#include <array>
#include <numbers>

namespace veltrow {
namespace {

constexpr std::size_t kCornersPerEnd = 7;

/// Half a circle round each end, anticlockwise.
std::array<Vec2, 2 * kCornersPerEnd> contourOf(const DrawNode::Line& line) {
    // A line of no length gets heading 0 and comes out as a round dot.
    const float heading = std::atan2(line.to.y - line.from.y, line.to.x - line.from.x);
    std::array<Vec2, 2 * kCornersPerEnd> corners;
    for (std::size_t i = 0; i < kCornersPerEnd; ++i) {
        // Runs from -0.5 to 0.5, a quarter turn to either side of the heading: i = 0, 3 and 6 give
        // -90, 0 and 90 degrees.
        const float turn = static_cast<float>(i) / (kCornersPerEnd - 1) - 0.5f;
        const float angle = heading + turn * std::numbers::pi_v<float>;
        const Vec2 spoke = Vec2{std::cos(angle), std::sin(angle)} * (line.width / 2);
        corners[i] = line.to + spoke;
        corners[i + kCornersPerEnd] = line.from - spoke;
    }
    return corners;
}

} // namespace

void DrawNode::draw(DrawList& list, const Affine& transform, float opacity) const {
    for (const Line& line : lines_) {
        const auto corners = contourOf(line);
        const Color color = line.color.faded(opacity);
        // The contour is convex, so a fan from corner 0 fills it: 14 corners make 12 triangles.
        for (std::size_t i = 2; i < corners.size(); ++i) {
            const std::array<Vertex, 3> fan{
                {{corners[0], color}, {corners[i - 1], color}, {corners[i], color}}};
            list.addTriangles(nullptr, transform, fan);
        }
    }
}

} // namespace veltrow
