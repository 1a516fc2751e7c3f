/*
 * Answers questions of a `Value` without failing: a wrong kind or an absent key yields a shared
 * empty object, so look-ups can be chained.
 */
#include "engine/files/Value.h"

#include <algorithm>

namespace veltrow {
namespace {

template <class T>
const T& orEmpty(const T* found) {
    // One for each type, static so that the returned reference outlives the call.
    static const T empty;
    return found ? *found : empty;
}

} // namespace

Value::Value() = default;

Value::Value(Content content) : content_(std::move(content)) {}

const std::string& Value::text() const {
    return orEmpty(get<std::string>());
}

const Value::List& Value::items() const {
    return orEmpty(get<List>());
}

const Value::Dictionary& Value::entries() const {
    return orEmpty(get<Dictionary>());
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    return orEmpty(found == entries().end() ? nullptr : &found->value);
}

} // namespace veltrow
