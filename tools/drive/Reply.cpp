/*
 * Builds one JSON object in memory, member by member, and hands it back as a string. The
 * constructor opens the object and writes "ok" first; the typed methods go through a shared step
 * that writes the key, then add the value to the same writer. Text is cleaned to UTF-8 and floats
 * are rounded on the way in. Closing the object comes last, once all nested arrays and objects are
 * closed.
 */
#include "drive/Reply.h"

#include <rapidjson/memorystream.h>

#include <cmath>

namespace veltrow {

namespace {

constexpr double kThousandths = 1000;

/// Error texts quote the input, which may hold any bytes, and JSON must be UTF-8.
std::string validUtf8(std::string_view text) {
    // Decodes one character at a time. A byte that starts no valid sequence becomes "?" and
    // decoding resumes at the very next byte, so "a", 0xFF, "b" gives "a?b".
    std::string valid;
    while (!text.empty()) {
        rapidjson::MemoryStream bytes(text.data(), text.size());
        unsigned character = 0;
        const bool isValid = rapidjson::UTF8<>::Decode(bytes, &character);
        valid += isValid ? text.substr(0, bytes.Tell()) : "?";
        text.remove_prefix(isValid ? bytes.Tell() : 1);
    }
    return valid;
}

} // namespace

Reply::Reply(bool ok) {
    writer_.StartObject();
    flag("ok", ok);
}

Reply::Writer& Reply::member(const char* key) {
    writer_.Key(key);
    return writer_;
}

void Reply::text(const char* key, std::string_view value) {
    const std::string valid = validUtf8(value);
    member(key).String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void Reply::integer(const char* key, long value) {
    member(key).Int64(value);
}

void Reply::flag(const char* key, bool value) {
    member(key).Bool(value);
}

void Reply::number(const char* key, float value) {
    member(key);
    write(value);
}

void Reply::numbers(const char* key, std::initializer_list<float> values) {
    member(key).StartArray();
    for (const float value : values) {
        write(value);
    }
    writer_.EndArray();
}

void Reply::write(float value) {
    if (std::isfinite(value)) {
        // Rounding in double drops the noise of widening a float: 0.1f widens to about
        // 0.1000000015, becomes 100 thousandths and is written as 0.1.
        writer_.Double(std::round(static_cast<double>(value) * kThousandths) / kThousandths);
    } else {
        // JSON has no NaN or infinity, and the key is already written, so a value must follow.
        writer_.Null();
    }
}

std::string Reply::finish() {
    writer_.EndObject();
    return {buffer_.GetString(), buffer_.GetSize()};
}

} // namespace veltrow
