#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace veltrow {

class Texture;

/// Shares one texture among all users of a picture file.
class TextureCache {
public:
    /// Null for a picture that is missing or malformed, which is logged once.
    std::shared_ptr<Texture> get(std::string_view name);

    /// Drops the textures that nothing else holds.
    void purge();

    int count() const { return static_cast<int>(textures_.size()); }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

TextureCache& textures();

} // namespace veltrow
