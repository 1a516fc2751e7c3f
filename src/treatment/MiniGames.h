#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// The mini-game that treats an illness; null for an id that has none.
Owned<Node> createMiniGame(int illnessId);

/// The coins that treating an illness earns.
int payFor(int illnessId);

} // namespace veltrow
