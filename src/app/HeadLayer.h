#pragma once

#include "app/Layer.h"

namespace veltrow {

/// The layer of the guide hands and other hint markers.
class HeadLayer : public Layer<HeadLayer> {};

} // namespace veltrow
