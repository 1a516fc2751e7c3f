/*
 * Reads data files and converts their parsed values into typed fields, where one bad value rejects
 * the whole file. The converters report a bad value by throwing, and parseFile catches that, logs
 * the reason and returns false. They therefore belong inside the callback given to parseFile,
 * which may already have filled some fields when the throw comes.
 */
#include "engine/files/Fields.h"

#include "engine/Log.h"
#include "engine/files/Files.h"

#include <stdexcept>

namespace veltrow {
namespace {

constexpr std::size_t kMaxFileBytes = 8 << 20;
constexpr double kLargestNumber = 1e6;

// A type of its own lets parseFile catch rejections while other exceptions pass through.
struct Rejection : std::runtime_error {
    using runtime_error::runtime_error;
};

template <class T>
const T& expect(const Value& value, const char* otherwise) {
    if (const T* content = value.get<T>()) {
        return *content;
    }
    rejectFile(otherwise);
}

std::uint8_t channel(const Value& value) {
    const int level = valueAs<int>(value);
    // The check comes before the narrowing cast, which would turn 256 into 0.
    require(std::in_range<std::uint8_t>(level), "a colour is out of range");
    return static_cast<std::uint8_t>(level);
}

} // namespace

bool parseFile(std::string_view name, const std::function<void(const std::string&)>& parse) {
    // The extra byte tells a file that is too large from one that just fits.
    const std::optional<std::string> bytes = files().read(name, kMaxFileBytes + 1);
    if (!bytes) {
        return false;
    }
    try {
        require(bytes->size() <= kMaxFileBytes, "too large");
        parse(*bytes);
        return true;
    } catch (const Rejection& rejection) {
        logMissing(std::string("malformed file (") + rejection.what() + ")", name);
        return false;
    }
}

void rejectFile(const std::string& why) {
    throw Rejection(why);
}

void readValue(const Value& value, float& target) {
    const double number = expect<double>(value, "a number is expected");
    // NaN fails this comparison too. The bound also keeps the cast to int below in range.
    require(std::abs(number) <= kLargestNumber, "a number is out of range");
    target = static_cast<float>(number);
}

void readValue(const Value& value, int& target) {
    // The fraction is dropped, so 2.7 becomes 2. A float holds every whole number up to the limit
    // exactly.
    target = static_cast<int>(valueAs<float>(value));
}

void readValue(const Value& value, bool& target) {
    target = expect<bool>(value, "true or false is expected");
}

void readValue(const Value& value, std::string& target) {
    target = expect<std::string>(value, "a text is expected");
}

void readValue(const Value& value, Vec2& target) {
    const Value::List& items = value.items();
    require(items.size() == 2, "two numbers are expected");
    target = {valueAs<float>(items[0]), valueAs<float>(items[1])};
}

void readValue(const Value& value, Size& target) {
    const auto [width, height] = valueAs<Vec2>(value);
    require(width >= 0 && height >= 0, "a size is negative");
    target = {width, height};
}

void readValue(const Value& value, Color& target) {
    const Value::List& items = value.items();
    require(items.size() == 3, "a colour is expected");
    target = {channel(items[0]), channel(items[1]), channel(items[2])};
}

} // namespace veltrow
