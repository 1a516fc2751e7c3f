#include "engine/files/Json.h"

#include "engine/files/Fields.h"

#include <rapidjson/document.h>

namespace veltrow {
namespace {

Value convert(const rapidjson::Value& json, int depth) {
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
    rapidjson::Document document;
    // The recursive parser would run out of stack before the depth could be checked.
    document.Parse<rapidjson::kParseIterativeFlag>(bytes.c_str());
    require(!document.HasParseError(), "not JSON");
    return convert(document, 0);
}

} // namespace veltrow
