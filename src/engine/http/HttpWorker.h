#pragma once

#include "engine/http/HttpTransfer.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace veltrow {

/// The thread behind Http. It runs all transfers side by side, so a stalled one holds up no other.
class HttpWorker {
public:
    using Responses = std::vector<std::pair<int, HttpResponse>>;

    explicit HttpWorker(HttpLimits limits);
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void send(HttpRequest request);
    Responses takeResponses();
    void waitForResponse(std::chrono::milliseconds limit);

private:
    void run();
    void startRequests(std::list<HttpTransfer>& transfers);
    void collectResponses(std::list<HttpTransfer>& transfers);

    HttpLimits limits_;
    CURLM* multi_ = nullptr;
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_; ///< Guards the two queues.
    std::vector<HttpRequest> requests_;
    Responses responses_;
    std::condition_variable responded_;

    std::thread thread_;
};

} // namespace veltrow
