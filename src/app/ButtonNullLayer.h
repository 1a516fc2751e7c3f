#pragma once

#include "app/Layer.h"

namespace veltrow {

/// A spare layer right above the button bar, emptied with the screen.
class ButtonNullLayer : public Layer<ButtonNullLayer> {};

} // namespace veltrow
