#pragma once

namespace veltrow {

/// The kinds of decoration, each with a list of its own.
enum class ZHUANGSHI_TYPE : int {
    ToothColour = 2,
    ToothPattern = 3,
    ToothOrnament = 4,
    Hat = 5,
    Glasses = 6,
    Background = 7,
};

} // namespace veltrow
