#pragma once

#include <memory>

namespace veltrow {

/// The one owner of a node that has no parent yet, or of an action that runs on no node yet.
template <class T>
using Owned = std::unique_ptr<T>;

} // namespace veltrow
