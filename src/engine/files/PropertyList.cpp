/*
 * Reads an XML property list into a `Value` by walking the element tree that pugixml builds.
 * `convert` picks the kind from the element's name and, for lists and dictionaries, is called
 * again one level deeper. A missing element shows up as a null node with an empty name, which is
 * refused like an unknown one.
 */
#include "engine/files/PropertyList.h"

#include "engine/files/Fields.h"

#include <pugixml.hpp>

#include <charconv>

namespace veltrow {
namespace {

Value convert(pugi::xml_node element, int depth);

double toNumber(std::string_view digits) {
    double number = 0;
    const char* const last = digits.data() + digits.size();
    // The number must fill the whole text: `12px` stops at `p` and is refused, as is an empty
    // text.
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    require(error == std::errc{} && end == last, "a number is unreadable");
    return number;
}

Value::List toList(pugi::xml_node element, int depth) {
    Value::List list;
    for (const pugi::xml_node item : element.children()) {
        list.push_back(convert(item, depth + 1));
    }
    return list;
}

Value::Dictionary toDictionary(pugi::xml_node element, int depth) {
    Value::Dictionary dictionary;
    // Keys and values alternate as siblings, so each step skips two. A last key without a value
    // hands `convert` a null node, which rejects the file.
    for (pugi::xml_node key = element.first_child(); key; key = key.next_sibling().next_sibling()) {
        require(std::string_view(key.name()) == "key", "a key is expected");
        dictionary.push_back({key.child_value(), convert(key.next_sibling(), depth + 1)});
    }
    return dictionary;
}

Value convert(pugi::xml_node element, int depth) {
    require(depth <= Value::kMaxDepth, "nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") {
        return Value(toDictionary(element, depth));
    }
    if (kind == "array") {
        return Value(toList(element, depth));
    }
    if (kind == "string") {
        return Value(std::string(element.child_value()));
    }
    if (kind == "integer" || kind == "real") {
        return Value(toNumber(element.child_value()));
    }
    require(kind == "true" || kind == "false", "a value is expected");
    return Value(kind == "true");
}

} // namespace

Value parsePropertyList(const std::string& bytes) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
    require(result, result.description());
    return convert(document.child("plist").first_child(), 0);
}

Value readPropertyList(std::string_view name) {
    // Stays null if parsing gives up, since it is assigned after the whole file is converted.
    Value root;
    parseFile(name, [&root](const std::string& bytes) { root = parsePropertyList(bytes); });
    return root;
}

} // namespace veltrow
