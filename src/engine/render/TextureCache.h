#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

class Texture;

/// Shares one texture among all users of a picture file.
class TextureCache {
public:
    /// Null for a picture that is missing or malformed, which is logged once.
    std::shared_ptr<Texture> get(std::string_view name);

    /// Drops the textures that nothing else holds.
    void purge();

    /// Those that are too slow to decode in the middle of a frame.
    std::vector<const Texture*> largeOnes() const;

    int count() const { return static_cast<int>(textures_.size()); }

private:
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

TextureCache& textures();

} // namespace veltrow
