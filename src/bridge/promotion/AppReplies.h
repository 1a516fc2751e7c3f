#pragma once

#include "bridge/promotion/AppType.h"

#include <string_view>

// Reading what the promotion server sends. None of it is trusted.

namespace veltrow {

/// The apps of a list reply, in its order. A member that is absent or of the wrong type reads as empty or 0;
/// an element that is no object, or has a text of absurd length, is passed over.
AppList readAppList(const std::string& body);

/// The value of "package" in the link's query, or nothing.
std::string packageOf(std::string_view link);

/// Never null, and never larger than an icon needs to be. Of size 0 for no picture, or a huge one.
std::shared_ptr<Texture> readIcon(std::string_view body);

} // namespace veltrow
