#pragma once

#include "framework/DropView.h"

namespace veltrow {

/// The base of popups in which something is dragged. Unlike other popups it is asked in drawing order.
class SUIDopView : public DropView {};

} // namespace veltrow
