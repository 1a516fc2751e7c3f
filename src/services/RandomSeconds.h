#pragma once

#include <cstdlib>

namespace veltrow {

/// One of `choices` durations a tenth of a second apart, so that things started together fall out of step.
inline float randomSeconds(float shortest, int choices) {
    return shortest + static_cast<float>(std::rand() % choices) / 10;
}

} // namespace veltrow
