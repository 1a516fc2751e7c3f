#pragma once

#include "engine/files/Value.h"

namespace veltrow {

/// For use within `parseFile`.
Value parseJson(const std::string& bytes);

} // namespace veltrow
