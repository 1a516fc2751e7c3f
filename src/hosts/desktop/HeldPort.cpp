/*
 * Binds a loopback socket and keeps it open without listening; if a step fails, the address stays
 * empty.
 */
#include "hosts/desktop/HeldPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace veltrow {

HeldPort::HeldPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (socket_ < 0) {
        return;
    }
    // Port 0 lets the system choose one that is free.
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof place;
    auto* any = reinterpret_cast<sockaddr*>(&place);
    // getsockname replaces the 0 in `place` with the port that the system chose, in network byte
    // order.
    if (::bind(socket_, any, length) == 0 && ::getsockname(socket_, any, &length) == 0) {
        address_ = "http://127.0.0.1:" + std::to_string(ntohs(place.sin_port));
    }
}

HeldPort::~HeldPort() {
    // Negative means that no socket was ever opened.
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

} // namespace veltrow
