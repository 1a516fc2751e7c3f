#pragma once

#include "dormant/painting/Pixels.h"

#include <algorithm>
#include <deque>

namespace veltrow {

/// Pictures that are changed in memory, each an `Icon` of `file` and `image`. None is ever dropped or moved.
template <class Icon>
class ImageCache {
public:
    /// Loads the picture at its first use.
    Image& get(const std::string& file) {
        const auto icon = std::ranges::find(icons_, file, &Icon::file);
        return icon != icons_.end() ? icon->image : icons_.emplace_back(Icon{file, loadPixels(file)}).image;
    }

    /// Gives the picture of `file`, if it is in use, the pixels of `source`.
    void reload(const std::string& file, const std::string& source) {
        if (const auto icon = std::ranges::find(icons_, file, &Icon::file); icon != icons_.end()) {
            icon->image = loadPixels(source);
        }
    }

    void reloadAll() {
        for (Icon& icon : icons_) {
            icon.image = loadPixels(icon.file);
        }
    }

private:
    std::deque<Icon> icons_;
};

} // namespace veltrow
