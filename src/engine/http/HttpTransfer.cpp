/*
 * Carries one HTTP request through curl: the constructor sets up an easy handle and joins it to
 * the multi handle, `receive` gathers the body as it arrives, and `finish` turns curl's result
 * into an `HttpResponse`. The object must stay at its address meanwhile, because curl holds
 * pointers to it and to its request body.
 */
#include "engine/http/HttpTransfer.h"

namespace veltrow {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;

bool isSuccess(long status) {
    return status >= 200 && status < 300;
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, const HttpLimits& limits)
    : multi_(multi), handle_(curl_easy_init()), request_(std::move(request)),
      maxBodyBytes_(limits.bodyBytes) {
    curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str());
    if (request_.url.starts_with("http://127.0.0.1:")) {
        // What is meant for this machine must not leave it for a proxy named in the environment.
        curl_easy_setopt(handle_, CURLOPT_NOPROXY, "127.0.0.1");
    }
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // Without this, dropping a transfer waits for its name look-up to end.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    // An empty body still makes a POST; an absent one leaves curl's default, a GET.
    if (request_.body) {
        // The size is given so that curl does not stop at a zero byte. It does not copy the body,
        // which therefore lives in `request_`.
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body->c_str());
    }
    curl_multi_add_handle(multi_, handle_);
}

HttpTransfer::~HttpTransfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
}

size_t HttpTransfer::receive(char* bytes, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    // A body of exactly the limit passes; one byte more ends the transfer with
    // `CURLE_WRITE_ERROR`, which `finish` reports as too large.
    if (transfer.received_.size() + length > transfer.maxBodyBytes_) {
        return CURL_WRITEFUNC_ERROR;
    }
    transfer.received_.append(bytes, length);
    return length;
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response;
    response.status = static_cast<int>(status);
    // A status of 200 may have arrived before the transfer broke off, so curl's result is judged
    // first and a partial body is left out.
    if (result != CURLE_OK) {
        response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        return response;
    }
    response.succeeded = isSuccess(status);
    response.body = std::move(received_);
    if (!response.succeeded) {
        response.error = "Status " + std::to_string(status);
    }
    return response;
}

} // namespace veltrow
