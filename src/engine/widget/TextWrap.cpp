/*
 * Turns UTF-8 bytes into letters and cuts a text into lines that fit a width. The two public
 * functions do not call each other: one yields UTF-32, the other takes it and measures letters
 * through the caller's `advance`. Wrapping goes paragraph by paragraph, drops control characters
 * before it measures, then takes one line after another off the front until nothing is left.
 */
#include "engine/widget/TextWrap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace veltrow {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kLastLetter = 0x10FFFF;
constexpr char32_t kFirstSurrogate = 0xD800;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstChinese = 0x2E80;
constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘(";

int leadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

/// The letter that a sequence of two to four bytes stands for.
std::optional<char32_t> decodeSequence(std::string_view bytes) {
    constexpr std::array<char32_t, 3> kSmallestOfLength{0x80, 0x800, 0x10000};
    // The shift leaves the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
    // 0x07 for four. E4 B8 AD gives 4, then 0x138, then 0x4E2D.
    char32_t letter = static_cast<unsigned char>(bytes[0]) & (0x7Fu >> bytes.size());
    for (const char byte : bytes.substr(1)) {
        if (leadingOnes(byte) != 1) {
            return {};
        }
        letter = letter << 6 | (static_cast<unsigned char>(byte) & 0x3Fu);
    }
    const bool isSurrogate = letter >= kFirstSurrogate && letter <= kLastSurrogate;
    // Rejects a letter written in more bytes than it needs, such as C0 80 for zero, and values
    // that Unicode gives to no letter.
    if (letter < kSmallestOfLength[bytes.size() - 2] || letter > kLastLetter || isSurrogate) {
        return {};
    }
    return letter;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // These bans outrank the permissions below: a full stop stays with the Chinese character
    // before it.
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == U' ' || before == U'-' || before >= kFirstChinese || after >= kFirstChinese;
}

/// How many letters of a paragraph go on its first line; at least one, unless it is empty.
std::size_t firstLineLength(std::u32string_view text, float width,
                            const std::function<float(char32_t)>& advance) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        used += advance(text[i]);
        if (i == 0 || text[i] == U' ') {
            continue; // Spaces may hang over the edge.
        }
        if (mayBreakBetween(text[i - 1], text[i])) {
            lastBreak = i;
        }
        // The overflowing letter may itself open the next line, since its break was noted just
        // above. With letters 1 wide and a width of 3, "ab cd" overflows at c and gives 3. Without
        // a break the word is cut at i, which is at least 1 because the first letter is accepted
        // at any width.
        if (used > width) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return text.size();
}

/// Tabs become spaces, and other control characters go.
std::u32string printable(std::u32string_view text) {
    std::u32string letters(text);
    std::ranges::replace(letters, U'\t', U' ');
    std::erase_if(letters, [](char32_t letter) { return letter < U' '; });
    return letters;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const auto length = static_cast<std::size_t>(leadingOnes(text[0]));
        const bool opensSequence = length >= 2 && length <= 4 && length <= text.size();
        const auto letter = opensSequence ? decodeSequence(text.substr(0, length)) : std::nullopt;
        letters += letter.value_or(length == 0 ? static_cast<char32_t>(text[0]) : kReplacement);
        // After a failure just one byte is skipped, so that a valid sequence starting at the next
        // byte is still found.
        text.remove_prefix(letter ? length : 1);
    }
    return letters;
}

std::vector<std::u32string> wrapText(std::u32string_view text, float width,
                                     const std::function<float(char32_t)>& advance) {
    std::vector<std::u32string> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(U'\n'), text.size());
        const std::u32string paragraph = printable(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        std::u32string_view rest = paragraph;
        // Runs once even for an empty paragraph, which keeps blank lines. A line feed at the very
        // end of the text adds no line.
        do {
            const std::u32string_view line = rest.substr(0, firstLineLength(rest, width, advance));
            // For a line of spaces the search gives npos, and npos + 1 wraps to 0, which leaves an
            // empty line.
            lines.emplace_back(line.substr(0, line.find_last_not_of(U' ') + 1));
            rest.remove_prefix(line.size());
        } while (!rest.empty());
    }
    return lines;
}

} // namespace veltrow
