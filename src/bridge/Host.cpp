#include "bridge/Host.h"

#include "engine/Log.h"

namespace veltrow {

namespace {

Host* currentHost = nullptr;

} // namespace

void setHost(Host* host) {
    currentHost = host;
}

std::optional<std::string> callHost(const HostCall& request) {
    trace("host", request.method);
    return currentHost ? currentHost->call(request) : std::nullopt;
}

} // namespace veltrow
