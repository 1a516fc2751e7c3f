#pragma once

#include <string>
#include <string_view>

namespace veltrow {

class HeadlessGame;

/// Carries out one line of the driver's protocol (docs/driver.md) and returns the reply.
std::string runCommand(HeadlessGame& game, std::string_view line);

} // namespace veltrow
