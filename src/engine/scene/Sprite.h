#pragma once

#include "engine/render/Blend.h"
#include "engine/scene/Node.h"

namespace veltrow {

class Texture;

/// A node that shows one picture. It has the picture's size and is anchored at its centre.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// The name the picture was asked for by; empty for one made in memory.
    const std::string& picture() const { return picture_; }
    void setPicture(std::string_view picture);

    /// Null when the sprite shows nothing.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    /// Shows only these pixels of a sheet, counted from its top left, under that name.
    void setAtlasPart(std::string_view name, std::shared_ptr<Texture> sheet, const Rect& pixels);
    /// Shows what `other` shows, mirrored alike.
    void copyPicture(const Sprite& other);

    /// Scales the picture to that size, out of shape if need be.
    void stretchTo(Size target);

    /// Mirrors the picture inside the node's box; children stay where they are.
    void setFlipped(bool horizontally, bool vertically);
    void setBlend(Blend blend) { blend_ = blend; }

    void describe(NodeFacts& facts) const override;

protected:
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    std::string picture_;
    std::shared_ptr<Texture> texture_;
    Rect part_{{0, 0}, {1, 1}};
    bool flipX_ = false;
    bool flipY_ = false;
    Blend blend_ = Blend::Normal;
};

} // namespace veltrow
