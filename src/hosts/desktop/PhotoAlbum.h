#pragma once

#include <string>

namespace veltrow {

/// Finds the photos a place in the user's pictures folder, and tells the user about it.
class PhotoAlbum {
public:
    /// The path of a file that does not exist yet. Empty, with a notice, if there is no folder to put it in.
    std::string newPath();
    /// Says, on the screen and on stderr, that the photo is at the path handed out last.
    void announce() const;

private:
    std::string lastPath_;
};

} // namespace veltrow
