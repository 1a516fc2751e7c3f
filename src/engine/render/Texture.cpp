/*
 * Swaps a texture's picture and drops its uploads, so that they are made afresh.
 */
#include "engine/render/Texture.h"

namespace veltrow {

void Texture::replace(Image image) {
    size_ = image.size();
    source_ = [image = std::move(image)] { return image; };
    uploads_ = {};
}

} // namespace veltrow
