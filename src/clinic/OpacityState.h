#pragma once

namespace veltrow {

/// The opacities in which the mouth, the mini-games and their trays keep state.
struct OpacityState {
    /// Still to be treated, complete, placed, or switched off.
    static constexpr int kFull = 255;
    /// Looks the same, but is treated, switched on or swinging back.
    static constexpr int kMarked = 254;
    /// Unseen, yet still hit.
    static constexpr int kEmpty = 1;
    /// Unseen and never hit. A tray tool at this opacity is used up.
    static constexpr int kGone = 0;
};

} // namespace veltrow
