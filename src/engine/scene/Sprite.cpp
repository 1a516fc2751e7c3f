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
    std::string name(picture);
    setTexture(textures().get(name));
    picture_ = std::move(name);
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    picture_.clear();
    texture_ = std::move(texture);
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::copyPicture(const Sprite& other) {
    setTexture(other.texture_);
    picture_ = other.picture_;
    part_ = other.part_;
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    part_.min = {horizontally ? 1.0f : 0.0f, vertically ? 1.0f : 0.0f};
    part_.max = Vec2{1, 1} - part_.min;
}

void Sprite::describe(NodeFacts& facts) const {
    if (!picture_.empty()) {
        facts.picture = picture_;
    }
}

void Sprite::draw(DrawList& list, const Affine& transform, float opacity) const {
    if (texture_) {
        list.addQuad(texture_.get(), transform, Rect::of(size()), part_, color().faded(opacity), blend_);
    }
}

} // namespace veltrow
