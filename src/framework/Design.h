#pragma once

#include "engine/Geometry.h"

namespace veltrow {

/// The size that layouts are drawn for.
inline constexpr Size kDesignSize{680, 1210};
/// The size of the curtain and of the pages for parents.
inline constexpr Size kPanelDesignSize{680, 1024};

/// The size of the scene, fixed for the run.
Size windowSize();

/// What the game multiplies its own sprites, margins and thresholds by: the design size fitted into the
/// window.
float interfaceFactor();

/// The height of the strip above the safe area.
float topInset();

} // namespace veltrow
