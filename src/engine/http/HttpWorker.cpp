/*
 * Runs curl's multi interface on one thread, in a loop that starts queued requests, moves data,
 * queues the responses of ended transfers and sleeps. Other threads meet it in the two queues
 * under the mutex, and through curl's wake-up call, which may come from any thread. The transfers
 * themselves belong to the loop.
 */
#include "engine/http/HttpWorker.h"

#include <algorithm>

namespace veltrow {

namespace {

/// curl wakes the thread sooner whenever there is something to do.
constexpr int kIdleMs = 60'000;

} // namespace

HttpWorker::HttpWorker(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { run(); });
}

HttpWorker::~HttpWorker() {
    stopping_ = true;
    // Without the wake-up, the join could wait out an idle poll of up to 60 seconds. The join
    // precedes the clean-up because the transfers leave the multi handle when `run` ends.
    curl_multi_wakeup(multi_);
    thread_.join();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void HttpWorker::send(HttpRequest request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(std::move(request));
    curl_multi_wakeup(multi_);
}

HttpWorker::Responses HttpWorker::takeResponses() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(responses_, {});
}

void HttpWorker::waitForResponse(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    responded_.wait_for(lock, limit, [this] { return !responses_.empty(); });
}

void HttpWorker::run() {
    std::list<HttpTransfer> transfers;
    while (!stopping_) {
        startRequests(transfers);
        int running = 0;
        curl_multi_perform(multi_, &running);
        collectResponses(transfers);
        // A wake-up sent before this call makes it return at once, so a request queued since
        // `startRequests` is not left waiting.
        curl_multi_poll(multi_, nullptr, 0, kIdleMs, nullptr);
    }
}

void HttpWorker::startRequests(std::list<HttpTransfer>& transfers) {
    const std::scoped_lock lock(mutex_);
    for (HttpRequest& request : std::exchange(requests_, {})) {
        transfers.emplace_back(multi_, std::move(request), limits_);
    }
}

void HttpWorker::collectResponses(std::list<HttpTransfer>& transfers) {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &HttpTransfer::handle);
        {
            const std::scoped_lock lock(mutex_);
            responses_.emplace_back(transfer->id(), transfer->finish(message->data.result));
        }
        responded_.notify_one();
        // Comes last, because taking the handle out of the multi handle invalidates `message`.
        transfers.erase(transfer);
    }
}

} // namespace veltrow
