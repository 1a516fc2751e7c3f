#pragma once

#include "engine/files/Value.h"

namespace veltrow {

/// The root of an XML property list. A missing or malformed file is logged and yields a null value.
///
///     const Value records = readPropertyList("language/language_zhongwen.xml");
///     for (const Value& record : records.items()) { use(record["id"].text()); }
Value readPropertyList(std::string_view name);

/// For use within `parseFile`.
Value parsePropertyList(const std::string& bytes);

} // namespace veltrow
