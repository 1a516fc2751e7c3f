#pragma once

#include <string>
#include <string_view>

namespace veltrow {

/// Runs the probe of that name in this process and prints its figures. Returns the exit status.
/// A probe plays the game, which starts only once in a process, so a benchmark runs each in a new one.
int runProbe(std::string_view name);

inline constexpr std::string_view kProbeOption = "--probe";

} // namespace veltrow
