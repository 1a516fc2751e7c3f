#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

struct HttpResponse;

/// Fetches the privacy policy from the promotion server and keeps it as plain text for the rest of the run.
class YinSiZhengCeManager {
public:
    /// In bytes of HTML. A longer one is refused: laying it out would stall the game.
    static constexpr std::size_t kLongestPolicy = std::size_t{256} << 10U;

    static YinSiZhengCeManager& getInstance();

    /// Empty until the policy has come.
    const std::string& getYinSiNeiRong() const { return yinSiNeiRong_; }
    void setYinSiNeiRong(std::string text) { yinSiNeiRong_ = std::move(text); }

    /// Asks for the policy, unless a request is under way or there is no server.
    void addYinSiHttp();
    void onResponseCallback(const HttpResponse& response);

    /// Stores the HTML as text, one line for each paragraph and line break.
    void decodeNeiRong(std::string_view html);
    /// The pieces between the separators, except for an empty last one. An empty text is one empty piece.
    static std::vector<std::string> decodeNeiRongQie(std::string_view text, std::string_view separator);
    /// Drops the tags and turns each entity into a space.
    static std::string decodeNeiRongQu(std::string_view line);

private:
    std::string yinSiNeiRong_;
    bool isRequesting_ = false;
};

} // namespace veltrow
