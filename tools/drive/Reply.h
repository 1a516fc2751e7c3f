#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace veltrow {

/// One line of JSON in the making: an object that opens with "ok".
class Reply {
public:
    using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

    explicit Reply(bool ok);

    // Each adds a member to the innermost open object.
    void text(const char* key, std::string_view value);
    void integer(const char* key, long value);
    void flag(const char* key, bool value);
    void number(const char* key, float value);
    void numbers(const char* key, std::initializer_list<float> values);
    /// For a member of any other shape: writes the key and returns the writer for its value.
    Writer& member(const char* key);

    std::string finish();

private:
    void write(float value);

    rapidjson::StringBuffer buffer_;
    Writer writer_{buffer_};
};

} // namespace veltrow
