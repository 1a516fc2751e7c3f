#pragma once

#include "engine/render/Image.h"

#include <future>

namespace veltrow {

/// `Image::save` on a thread of its own, since encoding a whole screen takes several frames.
std::future<bool> saveInBackground(Image image, std::string path);

} // namespace veltrow
