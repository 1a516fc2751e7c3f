#pragma once

#include "dormant/painting/Pixels.h"

#include <map>

namespace veltrow {

/// Pictures that are changed in memory, by the file each came from. None is ever dropped or moved.
class ImageCache {
public:
    /// Loads the picture at its first use.
    Image& get(const std::string& file) {
        const auto [entry, isNew] = images_.try_emplace(file);
        if (isNew) {
            entry->second = loadPixels(file);
        }
        return entry->second;
    }

    /// Gives the picture of `file`, if it is in use, the pixels of `source`.
    void reload(const std::string& file, const std::string& source) {
        if (const auto entry = images_.find(file); entry != images_.end()) {
            entry->second = loadPixels(source);
        }
    }

    void reloadAll() {
        for (auto& [file, image] : images_) {
            image = loadPixels(file);
        }
    }

private:
    std::map<std::string, Image> images_;
};

} // namespace veltrow
