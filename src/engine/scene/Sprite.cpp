/*
 * Draws a picture as one quad, from a shared texture and a part of it measured in fractions of its
 * sides. Each way of choosing a picture sets texture, part and size together, and draw() adds
 * flips, colour and blend.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace veltrow {

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

Sprite::Sprite(std::string_view picture) : Sprite() {
    setPicture(picture);
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : Sprite() {
    setTexture(std::move(texture));
}

void Sprite::setPicture(std::string_view picture) {
    // Copied first and stored last, because setTexture() clears picture_, which the argument may
    // be a view of.
    std::string name(picture);
    setTexture(textures().get(name));
    picture_ = std::move(name);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    picture_.clear();
    texture_ = std::move(texture);
    part_ = DrawList::kWholePicture;
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::setAtlasPart(std::string_view name, std::shared_ptr<Texture> sheet, const Rect& pixels) {
    const auto [width, height] = sheet->size();
    picture_ = name;
    texture_ = std::move(sheet);
    // Pixels count down from the top and the part counts up from the bottom, so y is turned over:
    // rows 50 to 100 of a sheet 200 high become 0.5 to 0.75.
    part_ = {{pixels.min.x / width, 1 - pixels.max.y / height},
             {pixels.max.x / width, 1 - pixels.min.y / height}};
    setSize(pixels.size());
}

void Sprite::copyPicture(const Sprite& other) {
    texture_ = other.texture_;
    picture_ = other.picture_;
    part_ = other.part_;
    setSize(other.size());
    setFlipped(other.flipX_, other.flipY_);
}

void Sprite::stretchTo(Size target) {
    // Without a picture a side is 0 and would be divided by, so the scale stays as it was.
    if (size().width > 0 && size().height > 0) {
        setScale({target.width / size().width, target.height / size().height});
    }
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flipX_ = horizontally;
    flipY_ = vertically;
}

void Sprite::describe(NodeFacts& facts) const {
    if (!picture_.empty()) {
        facts.picture = picture_;
    }
}

void Sprite::draw(DrawList& list, const Affine& transform, float opacity) const {
    if (!texture_) {
        return;
    }
    Rect part = part_;
    if (flipX_) {
        // Swapping the ends mirrors the picture while the quad keeps its place.
        std::swap(part.min.x, part.max.x);
    }
    if (flipY_) {
        std::swap(part.min.y, part.max.y);
    }
    list.addQuad(texture_.get(), transform, Rect::of(size()), part, color().faded(opacity), blend_);
}

} // namespace veltrow
