#pragma once

#include "engine/store/Store.h"

namespace veltrow {

// Saves to start from.

/// Past the consent and the tutorial, with every patient and illness open.
StoredValues veteranSave(int coins);

} // namespace veltrow
