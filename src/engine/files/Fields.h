#pragma once

#include "engine/Geometry.h"
#include "engine/files/Value.h"

#include <functional>
#include <initializer_list>
#include <utility>

// Strict reading of resource files. Everything here but `parseFile` gives up on the whole file at the first
// fault, so it is called only from within `parseFile`.

namespace veltrow {

/// Hands the resource's bytes to `parse`. False, after one log line, when it is missing or `parse` gave up.
bool parseFile(std::string_view name, const std::function<void(const std::string& bytes)>& parse);

[[noreturn]] void rejectFile(const std::string& why);

inline void require(bool holds, const char* otherwise) {
    if (!holds) {
        rejectFile(otherwise);
    }
}

/// Numbers are finite and small enough that sums and products of them stay so.
void readValue(const Value& value, float& target);
void readValue(const Value& value, int& target);
void readValue(const Value& value, bool& target);
void readValue(const Value& value, std::string& target);
void readValue(const Value& value, Vec2& target);
void readValue(const Value& value, Size& target);
void readValue(const Value& value, Color& target);

template <class T>
T valueAs(const Value& value) {
    T result{};
    readValue(value, result);
    return result;
}

template <class T>
void readValue(const Value& value, std::vector<T>& target) {
    require(!value.items().empty(), "a list is expected");
    target.clear();
    for (const Value& item : value.items()) {
        target.push_back(valueAs<T>(item));
    }
}

/// Leaves `target` as it is when the key is absent.
template <class T>
void readOptional(const Value& dictionary, std::string_view key, T& target) {
    if (const Value& value = dictionary[key]; !value.isNull()) {
        readValue(value, target);
    }
}

/// What the word in `value` stands for; an absent word stands for the first choice.
template <class T>
T choose(const Value& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, meaning] : choices) {
        if (value.isNull() || value.text() == word) {
            return meaning;
        }
    }
    rejectFile("a word is unknown");
}

} // namespace veltrow
