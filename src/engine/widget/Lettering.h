#pragma once

#include "engine/Geometry.h"

namespace veltrow {

/// The shape of a text's letters. Their colour is that of the node that shows them.
struct Lettering {
    float fontSize = 24;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    bool isBold = false;
};

} // namespace veltrow
