#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrow {

/// Each byte that is no part of a valid sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Breaks a text at its line feeds and wherever a line would pass `width`: between Latin words, between
/// Chinese characters, and inside a word only when it fills a whole line.
std::vector<std::u32string> wrapText(std::u32string_view text, float width,
                                     const std::function<float(char32_t)>& advance);

} // namespace veltrow
