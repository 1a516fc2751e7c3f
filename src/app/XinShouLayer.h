#pragma once

#include "app/Layer.h"

namespace veltrow {

/// The layer of the tutorial's rings.
class XinShouLayer : public Layer<XinShouLayer> {};

} // namespace veltrow
