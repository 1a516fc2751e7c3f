#pragma once

#include "engine/Owned.h"
#include "engine/files/Files.h"

namespace veltrow {

class LoopbackServer;

/// Stands in for the promotion server, on this machine alone: made-up apps, their icons and a policy text.
class StandInServer {
public:
    /// Serves for as long as it lives. The icons come from the resources.
    explicit StandInServer(const std::string& resources = Files::besideProgram());
    ~StandInServer();

    /// The base address. Empty if it could not start.
    const std::string& address() const { return address_; }

private:
    Owned<LoopbackServer> server_;
    std::string address_;
};

} // namespace veltrow
