/*
 * Requests the policy as JSON, takes the HTML out of the reply and reduces it to plain lines that
 * views read back. A flag allows one request at a time. A failed or unusable reply leaves the
 * stored text as it was, so a caller that finds it empty can simply ask again.
 */
#include "dormant/policy/YinSiZhengCeManager.h"

#include "bridge/ServerAddress.h"
#include "dormant/CSVManager.h"
#include "engine/Log.h"
#include "engine/files/Json.h"
#include "engine/http/Http.h"

namespace veltrow {
namespace {

constexpr const char* kPolicyPath = "/port/api/protocal?p_type=2";

/// The text with each span from `open` to the next `close` replaced.
std::string replaceSpans(std::string_view text, char open, char close, std::string_view replacement) {
    std::string result;
    // The view loses its front part on each turn, so `start` counts from what remains: "a<b>c"
    // appends "a" and goes on with "c". An opening character that is never closed ends the loop,
    // and the rest is kept as it stands.
    for (std::size_t start = 0; (start = text.find(open)) != text.npos;) {
        const std::size_t end = text.find(close, start);
        if (end == text.npos) {
            break;
        }
        result.append(text.substr(0, start)).append(replacement);
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

} // namespace

YinSiZhengCeManager& YinSiZhengCeManager::getInstance() {
    static YinSiZhengCeManager instance;
    return instance;
}

void YinSiZhengCeManager::addYinSiHttp() {
    if (isRequesting_ || serverAddress().empty()) {
        return;
    }
    isRequesting_ = true;
    http().get(serverAddress() + kPolicyPath,
               [this](const HttpResponse& response) { onResponseCallback(response); });
}

void YinSiZhengCeManager::onResponseCallback(const HttpResponse& response) {
    // Cleared before anything can return, so that a failure does not block later requests.
    isRequesting_ = false;
    if (!response.succeeded) {
        logInfo("http fail: " + response.error);
        return;
    }
    const Value reply = parseJsonOrNull(response.body);
    const auto* html = reply["data"]["p_content"].get<std::string>();
    if (html && html->size() <= kLongestPolicy) {
        logDetail("http yinsizhengce neirong:" + *html);
        decodeNeiRong(*html);
    }
}

void YinSiZhengCeManager::decodeNeiRong(std::string_view html) {
    std::string text;
    // "<p>A<br/>B</p>" is one paragraph of two lines and ends up as "A\nB\n".
    for (const std::string& paragraph : decodeNeiRongQie(html, "</p>")) {
        for (const std::string& line : decodeNeiRongQie(paragraph, "<br/>")) {
            text += decodeNeiRongQu(line) + '\n';
        }
    }
    setYinSiNeiRong(std::move(text));
}

std::vector<std::string> YinSiZhengCeManager::decodeNeiRongQie(std::string_view text,
                                                               std::string_view separator) {
    // The one empty piece keeps a blank paragraph as a blank line. Even empty HTML is thus stored
    // as "\n", which no longer counts as empty.
    return text.empty() ? std::vector<std::string>(1)
                        : CSVManager::getInstance().getCSVString(text, separator);
}

std::string YinSiZhengCeManager::decodeNeiRongQu(std::string_view line) {
    // Tags go first, so that an '&' inside a tag's attribute cannot open a span that runs on into
    // the visible text.
    return replaceSpans(replaceSpans(line, '<', '>', ""), '&', ';', " ");
}

} // namespace veltrow
