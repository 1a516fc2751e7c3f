/*
 * Gathers a frame's triangles in drawing order and cuts them into batches that agree in texture,
 * level, blend and clip. Quads outside the clip or wholly transparent are dropped on the way in,
 * while triangles are taken as they come. Each frame begins with `reset`, because the lowest clip
 * holds the frame's size, and `forRenderer` needs its height to turn positions upside down.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace veltrow {
namespace {

/// Below this scale, smoothing between neighbouring pixels no longer covers all of them.
constexpr float kSmallestSmoothScale = 0.45f;

int levelFor(const Texture& texture, const Affine& transform, const Rect& box, const Rect& part) {
    const Vec2 pixels = texture.size().at(part.max - part.min);
    // An empty part covers no pixels and would make the divisions below divide by zero.
    if (texture.isLarge() || pixels.x == 0 || pixels.y == 0) {
        return 0;
    }
    // The axis that is shrunk less decides, so that it does not lose detail. `abs` covers a part
    // whose ends are swapped to mirror the picture.
    float scale = std::max(std::abs(transform.xAxis.length() * box.size().width / pixels.x),
                           std::abs(transform.yAxis.length() * box.size().height / pixels.y));
    int level = 0;
    // Each level stands for half the size of the one before. A scale of 0.2 doubles to 0.4 and
    // then 0.8, which gives level 2 if there are that many.
    while (scale < kSmallestSmoothScale && level + 1 < Texture::kLevels) {
        scale *= 2;
        ++level;
    }
    return level;
}

} // namespace

void DrawList::reset(Size size) {
    vertices_.clear();
    batches_.clear();
    // Leaves exactly one clip, the whole frame, and drops any still pushed.
    clips_.assign(1, Rect::of(size));
}

void DrawList::addQuad(const Texture* texture, const Affine& transform, const Rect& box, const Rect& part,
                       Color color, Blend blend) {
    if (color.a == 0 || !shows(transform, box)) {
        return;
    }
    // Neighbouring quads of one texture stay in one batch unless one of them needs a finer level.
    int level = texture ? levelFor(*texture, transform, box, part) : 0;
    if (!batches_.empty() && batches_.back().texture == texture) {
        // Only ever lowers the level: after a batch at 0, a quad that would do with 2 joins it at
        // 0, but after a batch at 2, a quad that needs 0 starts a new one.
        level = std::min(level, batches_.back().level);
    }
    const Vertex a = forRenderer(transform.apply(box.min), color, part.min);
    const Vertex b = forRenderer(transform.apply({box.max.x, box.min.y}), color, {part.max.x, part.min.y});
    const Vertex c = forRenderer(transform.apply(box.max), color, part.max);
    const Vertex d = forRenderer(transform.apply({box.min.x, box.max.y}), color, {part.min.x, part.max.y});
    // Must come before the vertices are added, since a new batch begins at their present count.
    Batch& batch = batchFor(texture, level, blend);
    // Two triangles that share the diagonal from a to c.
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    batch.count = static_cast<int>(vertices_.size()) - batch.first;
    batch.isFaded = batch.isFaded || color.a != kWhite.a;
}

void DrawList::addTriangles(const Texture* texture, const Affine& transform, std::span<const Vertex> vertices,
                            Blend blend) {
    if (vertices.empty()) {
        return;
    }
    Batch& batch = batchFor(texture, 0, blend);
    for (const Vertex& vertex : vertices) {
        vertices_.push_back(forRenderer(transform.apply(vertex.position), vertex.color, vertex.uv));
    }
    batch.count += static_cast<int>(vertices.size());
    // The vertices' alphas are not looked at, so the batch counts as faded.
    batch.isFaded = true;
}

// Only the last batch can be joined; adding to an earlier one would draw out of order. The
// reference holds until the next batch is added.
DrawList::Batch& DrawList::batchFor(const Texture* texture, int level, Blend blend) {
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    if (!last || last->texture != texture || last->level != level || last->blend != blend ||
        last->clip != clips_.back()) {
        batches_.push_back({texture, level, blend, clips_.back(), static_cast<int>(vertices_.size())});
    }
    return batches_.back();
}

Vertex DrawList::forRenderer(Vec2 position, Color color, Vec2 uv) const {
    // In a frame 720 high, y 100 becomes 620.
    return {{position.x, size().height - position.y}, color.premultiplied(), {uv.x, 1 - uv.y}};
}

} // namespace veltrow
