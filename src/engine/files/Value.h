#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace veltrow {

/// What a property list or a JSON file holds: nothing, a flag, a number, a text, a list or a dictionary.
/// Asking it for what it is not yields an empty answer; Fields.h has the strict questions.
class Value {
public:
    struct Entry;
    using List = std::vector<Value>;
    using Dictionary = std::vector<Entry>;
    using Content = std::variant<std::monostate, bool, double, std::string, List, Dictionary>;

    /// Deeper files are refused, which bounds every walk over a value.
    static constexpr int kMaxDepth = 128;

    Value();
    explicit Value(Content content);

    bool isNull() const { return content_.index() == 0; }
    /// Null unless the value is a `T`.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&content_);
    }

    const std::string& text() const;
    const List& items() const;
    const Dictionary& entries() const;
    /// The first entry under that key, or a null value.
    const Value& operator[](std::string_view key) const;

private:
    Content content_;
};

struct Value::Entry {
    std::string key;
    Value value;
};

} // namespace veltrow
