/*
 * Splits a command line into words and numbers. The text left over is kept trimmed after each
 * read, so empty() is right even when only blanks remain, and a word is never empty. It is a view,
 * so the line must outlive the object.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace veltrow {

namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    // With nothing but blanks the search gives npos, and min() then removes the whole text. Below,
    // npos + 1 wraps to 0, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class Number>
Number parse(const std::string& word, const char* expected) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12.5" stops at the point as an integer and is refused.
    // from_chars() accepts "inf" and "nan", so these are caught by isfinite().
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(value)) {
        throw std::invalid_argument("\"" + word + "\" is not " + expected);
    }
    return value;
}

} // namespace

Arguments::Arguments(std::string_view line) : left_(trimmed(line)) {}

std::string Arguments::word() {
    if (empty()) {
        throw std::invalid_argument("too few arguments");
    }
    std::string first(left_.substr(0, left_.find_first_of(kBlanks)));
    left_ = trimmed(left_.substr(first.size()));
    return first;
}

int Arguments::integer() {
    return parse<int>(word(), "an integer");
}

double Arguments::number() {
    return parse<double>(word(), "a number");
}

Vec2 Arguments::point() {
    // Braces fix the order of evaluation, so x is read before y.
    return {parse<float>(word(), "a number"), parse<float>(word(), "a number")};
}

std::string Arguments::rest() {
    return std::string(std::exchange(left_, {}));
}

} // namespace veltrow
