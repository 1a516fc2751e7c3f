#pragma once

#include "engine/files/Value.h"

namespace veltrow {

/// For use within `parseFile`.
Value parseJson(const std::string& bytes);

/// For bytes from anywhere: silently a null value if they are no JSON in UTF-8, or nested too deeply.
Value parseJsonOrNull(const std::string& bytes);

} // namespace veltrow
