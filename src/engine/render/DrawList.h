#pragma once

#include "engine/Geometry.h"
#include "engine/render/Blend.h"

#include <span>
#include <vector>

namespace veltrow {

class Texture;

struct Vertex {
    Vec2 position;
    Color color;
    /// The place in the picture, from (0, 0) at its lower left to (1, 1).
    Vec2 uv;
};

/// The triangles of one frame, gathered into as few draw calls as their order allows.
/// It borrows the textures, so it is drawn before the scene changes again.
class DrawList {
public:
    static constexpr Rect kWholePicture{{0, 0}, {1, 1}};

    struct Batch {
        const Texture* texture;
        int level;
        Blend blend;
        Rect clip;
        int first = 0;
        int count = 0;
        bool isFaded = false;
    };

    /// Starts an empty frame of that size, keeping the memory of the last.
    void reset(Size size);

    /// Fills `box`, carried by `transform`, with `part` of the texture; without a texture, with the colour.
    void addQuad(const Texture* texture, const Affine& transform, const Rect& box, const Rect& part,
                 Color color, Blend blend = Blend::Normal);
    /// Three vertices to a triangle, carried by `transform`.
    void addTriangles(const Texture* texture, const Affine& transform, std::span<const Vertex> vertices,
                      Blend blend = Blend::Normal);

    /// Until the matching pop, nothing is drawn outside this box of the frame.
    void pushClip(const Rect& box) { clips_.push_back(clips_.back().overlap(box)); }
    void popClip() { clips_.pop_back(); }

    /// Whether any of `box`, carried by `transform`, would be drawn.
    bool shows(const Affine& transform, const Rect& box) const {
        return transform.bounds(box).intersects(clips_.back());
    }

    Size size() const { return clips_.front().size(); }
    const std::vector<Batch>& batches() const { return batches_; }
    /// As the renderer takes them: y and v point down, and colours are multiplied by their alpha.
    std::span<const Vertex> vertices() const { return vertices_; }

private:
    Batch& batchFor(const Texture* texture, int level, Blend blend);
    Vertex forRenderer(Vec2 position, Color color, Vec2 uv) const;

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_{Rect{}};
};

} // namespace veltrow
