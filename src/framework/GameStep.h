#pragma once

namespace veltrow {

/// One numbering of the steps of every step-driven screen. Each screen owns a block of it.
enum class GAME_STEP : int {
    NotStarted = 1,
};

} // namespace veltrow
