#pragma once

#include <string>

namespace veltrow {

/// A loopback port that is taken for as long as this lives, where nothing answers: its socket is bound and
/// never listens, so a connection is refused at once and no other server can come to the port meanwhile.
class HeldPort {
public:
    HeldPort();
    ~HeldPort();
    HeldPort(const HeldPort&) = delete;
    HeldPort& operator=(const HeldPort&) = delete;

    /// The base address of an HTTP server that would be there. Empty if no port is to be had.
    const std::string& address() const { return address_; }

private:
    int socket_ = -1;
    std::string address_;
};

} // namespace veltrow
