#pragma once

#include "engine/scene/Node.h"

#include <string_view>

namespace veltrow {

/// The photo panel's name. It and the promotion panels put the banner away while they are open.
inline constexpr std::string_view kPrintScreenViewName = "print_screen_view";

/// Whether a panel other than the one closing still keeps the banner away: the banner may come back only
/// when the last of them closes.
bool isBannerCoveredBesides(const Node& closing);

} // namespace veltrow
