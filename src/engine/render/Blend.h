#pragma once

namespace veltrow {

/// How something drawn meets what is behind it.
enum class Blend { Normal, Add };

} // namespace veltrow
