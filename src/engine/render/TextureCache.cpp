/*
 * Finds textures by file name and opens a picture on first request, reading its size while the
 * pixels wait until they are needed. A failed opening is kept as a null entry, so get neither
 * tries nor logs it again.
 */
#include "engine/render/TextureCache.h"

#include "engine/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Texture.h"

namespace veltrow {
namespace {

constexpr std::size_t kPngHeaderBytes = 24;

std::shared_ptr<Texture> openPicture(const std::string& name) {
    // A PNG's size lies in its first 24 bytes, a JPEG's behind segments of varying length.
    const std::size_t needed = name.ends_with(".png") ? kPngHeaderBytes : std::string::npos;
    const std::optional<std::string> header = files().read(name, needed);
    if (!header) {
        return nullptr;
    }
    const std::optional<Size> size = Image::peekSize(*header);
    if (!size) {
        logMissing("malformed picture", name);
        return nullptr;
    }
    return std::make_shared<Texture>(*size, [name] { return Image::load(name).value_or(Image{}); });
}

} // namespace

std::shared_ptr<Texture> TextureCache::get(std::string_view name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        found = textures_.emplace(name, openPicture(std::string(name))).first;
    }
    return found->second;
}

std::vector<const Texture*> TextureCache::largeOnes() const {
    std::vector<const Texture*> large;
    for (const auto& [name, texture] : textures_) {
        if (texture && texture->isLarge()) {
            large.push_back(texture.get());
        }
    }
    return large;
}

void TextureCache::purge() {
    // A count of 1 is the map's own share. Null entries count 0 and stay, so missing pictures
    // remain known.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace veltrow
