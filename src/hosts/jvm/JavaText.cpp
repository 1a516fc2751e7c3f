#include "hosts/jvm/JavaText.h"

#include "engine/widget/TextWrap.h"

#include <vector>

namespace veltrow {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighHalf = 0xD800;
constexpr char32_t kLowHalf = 0xDC00;
constexpr char32_t kFirstPair = 0x10000;
constexpr unsigned kHalfBits = 10;
constexpr char32_t kHalfMask = (1U << kHalfBits) - 1;

bool isHalf(char32_t unit, char32_t half) {
    return (unit & ~kHalfMask) == half;
}

void appendUtf8(std::string& text, char32_t letter) {
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (letter >= 0x80) + (letter >= 0x800) + (letter >= kFirstPair);
    text += static_cast<char>(kLeads[following] | letter >> (6 * following));
    while (following-- > 0) {
        text += static_cast<char>(0x80U | (letter >> (6 * following) & 0x3FU));
    }
}

} // namespace

std::string fromJava(JNIEnv& env, jstring text) {
    std::vector<jchar> units(text ? env.GetStringLength(text) : 0);
    if (!units.empty()) {
        env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    }
    std::string result;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t letter = units[at];
        if (isHalf(letter, kHighHalf) && at + 1 < units.size() && isHalf(units[at + 1], kLowHalf)) {
            letter = kFirstPair + ((letter & kHalfMask) << kHalfBits | (units[++at] & kHalfMask));
        } else if (isHalf(letter, kHighHalf) || isHalf(letter, kLowHalf)) {
            letter = kReplacement;
        }
        appendUtf8(result, letter);
    }
    return result;
}

jstring toJava(JNIEnv& env, std::string_view text) {
    std::vector<jchar> units;
    for (const char32_t letter : decodeUtf8(text)) {
        if (letter < kFirstPair) {
            units.push_back(static_cast<jchar>(letter));
        } else {
            units.push_back(static_cast<jchar>(kHighHalf | (letter - kFirstPair) >> kHalfBits));
            units.push_back(static_cast<jchar>(kLowHalf | (letter & kHalfMask)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace veltrow
