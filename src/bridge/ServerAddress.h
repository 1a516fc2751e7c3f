#pragma once

#include "bridge/BuildSettings.h"

#include <string>

namespace veltrow {

/// The promotion server's base address: the build's, unless a host sets another before the start.
/// While it is empty no request is sent.
inline std::string& serverAddress() {
    static std::string address = kBuildServerAddress;
    return address;
}

} // namespace veltrow
