#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

namespace veltrow {

/// An HTTP server on a free loopback port. Add the routes, then start() it.
class LoopbackServer : public httplib::Server {
public:
    ~LoopbackServer() override {
        stop();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    /// Returns the base address, or an empty one if no port is to be had.
    std::string start() {
        const int port = bind_to_any_port("127.0.0.1");
        if (port < 0) {
            return {};
        }
        thread_ = std::thread([this] {
            listen_after_bind();
            hasEnded_ = true;
        });
        // A stop() before it runs would be lost.
        while (!is_running() && !hasEnded_) {
            std::this_thread::yield();
        }
        return "http://127.0.0.1:" + std::to_string(port);
    }

private:
    std::thread thread_;
    std::atomic<bool> hasEnded_ = false;
};

} // namespace veltrow
