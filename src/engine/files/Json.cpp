/*
 * Parses JSON in two passes: RapidJSON builds its own document first, then a recursive walk copies
 * it into a `Value`. Numbers reach the document as raw text and are converted there. A fault in
 * either pass gives up on the whole text, which `parseJsonOrNull` turns into a null value.
 */
#include "engine/files/Json.h"

#include "engine/files/Fields.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>

#include <charconv>
#include <stdexcept>

namespace veltrow {
namespace {

/// A document that converts its numbers itself: RapidJSON's conversion crashes on some absurd exponents.
struct Document : rapidjson::Document {
    // The reader calls this for a number because the flags ask for numbers as strings. Returning
    // false stops the parse, so `1e999`, which no double can hold, makes the whole text fail.
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/) {
        double number = 0;
        return std::from_chars(digits, digits + length, number).ec == std::errc() && Double(number);
    }
};

Value convert(const rapidjson::Value& json, int depth) {
    // The root has depth 0, so depth 128 still passes and 129 is refused before its children are
    // visited.
    require(depth <= Value::kMaxDepth, "nested too deeply");
    if (json.IsObject()) {
        Value::Dictionary dictionary;
        dictionary.reserve(json.MemberCount());
        for (const auto& member : json.GetObject()) {
            dictionary.push_back({member.name.GetString(), convert(member.value, depth + 1)});
        }
        return Value(std::move(dictionary));
    }
    if (json.IsArray()) {
        Value::List list;
        list.reserve(json.Size());
        for (const rapidjson::Value& item : json.GetArray()) {
            list.push_back(convert(item, depth + 1));
        }
        return Value(std::move(list));
    }
    if (json.IsString()) {
        return Value(std::string(json.GetString()));
    }
    if (json.IsNumber()) {
        return Value(json.GetDouble());
    }
    return json.IsBool() ? Value(json.GetBool()) : Value();
}

} // namespace

Value parseJson(const std::string& bytes) {
    // The recursive parser would run out of stack before the depth could be checked.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag |
                                rapidjson::kParseNumbersAsStringsFlag;
    Document document;
    rapidjson::Reader reader;
    rapidjson::MemoryStream stream(bytes.data(), bytes.size());
    // Handler calls are not virtual, so the reader must be given `document` itself: through the
    // base-class parameter it would bypass `RawNumber` above.
    auto read = [&](rapidjson::Document&) { return !reader.Parse<kFlags>(stream, document).IsError(); };
    document.Populate(read);
    require(!reader.HasParseError(), "not JSON");
    return convert(document, 0);
}

Value parseJsonOrNull(const std::string& bytes) {
    try {
        return parseJson(bytes);
    } catch (const std::runtime_error&) {
        return {};
    }
}

} // namespace veltrow
