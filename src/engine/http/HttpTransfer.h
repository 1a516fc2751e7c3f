#pragma once

#include "engine/http/Http.h"

#include <curl/curl.h>

#include <optional>
#include <string>

namespace veltrow {

struct HttpRequest {
    int id;
    std::string url;
    std::optional<std::string> body; ///< Present for a POST.
};

/// One request on its way, from joining a curl multi handle to leaving it.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, HttpRequest request, const HttpLimits& limits);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    int id() const { return request_.id; }
    CURL* handle() const { return handle_; }
    HttpResponse finish(CURLcode result);

private:
    static size_t receive(char* bytes, size_t size, size_t count, void* self);

    CURLM* multi_;
    CURL* handle_;
    HttpRequest request_;
    size_t maxBodyBytes_;
    std::string received_;
};

} // namespace veltrow
