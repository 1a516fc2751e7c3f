#pragma once

#include "engine/files/Fields.h"

#include <map>
#include <memory>
#include <typeindex>

namespace veltrow {

/// Keeps what was made of each layout and particle file, so that it is read only once.
class ParsedFiles {
public:
    /// The result of `T::parse(bytes)`. Null for a file that is missing or malformed, which is logged once.
    template <class T>
    std::shared_ptr<const T> get(std::string_view name) {
        const auto [place, isNew] = files_.try_emplace({typeid(T), std::string(name)});
        std::shared_ptr<const void>& parsed = place->second;
        if (isNew) {
            parseFile(name, [&](const std::string& bytes) { parsed = std::make_shared<T>(T::parse(bytes)); });
        }
        return std::static_pointer_cast<const T>(parsed);
    }

    /// Whatever is still playing keeps its own share.
    void purge() { files_.clear(); }

private:
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> files_;
};

ParsedFiles& parsedFiles();

} // namespace veltrow
