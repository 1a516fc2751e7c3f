#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace veltrow {

class HttpWorker;

struct HttpResponse {
    bool succeeded = false; ///< The whole reply came, with a 2xx status.
    int status = 0;         ///< 0 when no server answered.
    std::string body;
    std::string error; ///< Why it did not succeed.
};

struct HttpLimits {
    std::chrono::milliseconds connectTime = std::chrono::seconds(10);
    std::chrono::milliseconds totalTime = std::chrono::seconds(30);
    std::size_t bodyBytes = std::size_t{4} << 20;
};

/// The HTTP client. Requests run on a worker thread and are answered on the main thread, in deliver().
/// It speaks only http and https, also after a redirect. Destroying it drops the requests under way.
class Http {
public:
    using Reply = std::function<void(const HttpResponse&)>;

    explicit Http(HttpLimits limits = {});
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void get(const std::string& url, Reply reply);
    void post(const std::string& url, const std::string& body = {}, Reply reply = {});

    /// Called once a frame: runs the replies of the requests that have ended.
    void deliver();

    /// True while some request has not had its reply.
    bool busy() const { return !replies_.empty(); }
    /// Blocks until deliver() has something to do, for at most `limit`. For clocks that outrun real time.
    void waitForResponse(std::chrono::milliseconds limit);

private:
    int expect(const std::string& url, Reply reply);

    HttpLimits limits_;
    std::unique_ptr<HttpWorker> worker_; ///< Started by the first request.
    std::map<int, Reply> replies_;
    int lastId_ = 0;
};

/// The running engine's HTTP client.
Http& http();

} // namespace veltrow
