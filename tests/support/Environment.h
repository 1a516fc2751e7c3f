#pragma once

#include <cstdlib>

namespace veltrow {

/// A number that a longer run sets in the environment.
inline int fromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : usual;
}

} // namespace veltrow
