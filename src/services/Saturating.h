#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace veltrow {

/// The nearest int. A save can hold any count, so sums are made in 64 bits and brought back with this.
constexpr int saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int saturatingAdd(int a, int b) {
    return saturated(std::int64_t{a} + b);
}

} // namespace veltrow
