#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>

namespace veltrow {

/// Reads a command line word by word. What does not fit is thrown as std::invalid_argument.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool empty() const { return left_.empty(); }
    std::string word();
    int integer();
    /// Always finite.
    double number();
    Vec2 point();
    /// All that is left, spaces included; may be empty.
    std::string rest();

private:
    std::string_view left_;
};

} // namespace veltrow
