/*
 * Numbers each request, keeps its reply under that number and passes the request to a worker
 * started on first use. `deliver` matches finished responses to replies by number, on the thread
 * that calls it.
 */
#include "engine/http/Http.h"

#include "engine/Log.h"
#include "engine/http/HttpWorker.h"

namespace veltrow {

Http::Http(HttpLimits limits) : limits_(limits) {}

Http::~Http() = default;

void Http::get(const std::string& url, Reply reply) {
    const int id = expect(url, std::move(reply));
    worker_->send({id, url, std::nullopt});
}

void Http::post(const std::string& url, const std::string& body, Reply reply) {
    const int id = expect(url, std::move(reply));
    worker_->send({id, url, body});
}

int Http::expect(const std::string& url, Reply reply) {
    trace("http", url);
    if (!worker_) {
        worker_ = std::make_unique<HttpWorker>(limits_);
    }
    replies_[++lastId_] = std::move(reply);
    return lastId_;
}

void Http::deliver() {
    if (!busy()) {
        return;
    }
    for (const auto& [id, response] : worker_->takeResponses()) {
        // Taken out before it is called, so that a reply may send new requests and no longer
        // counts as busy itself.
        const auto entry = replies_.extract(id);
        if (entry.mapped()) {
            entry.mapped()(response);
        }
    }
}

void Http::waitForResponse(std::chrono::milliseconds limit) {
    if (busy()) {
        worker_->waitForResponse(limit);
    }
}

} // namespace veltrow
