#pragma once

namespace veltrow {

/// The fixed touch priorities. Lower ones are asked first, and all of them before the views in drawing order.
struct TouchPriority {
    /// Each popup since the last scene change goes one lower than this, as for `kFirstPopup`.
    static constexpr int kFirstAdPopup = -1002;
    static constexpr int kScreenshotPanel = -1001;
    static constexpr int kEffectLayer = -1000;
    static constexpr int kPromotionOverExitDialog = -11;
    static constexpr int kExitDialog = -10;
    static constexpr int kPromotion = -9;
    /// Each further popup since the last scene change goes one lower.
    static constexpr int kFirstPopup = -2;
    static constexpr int kList = -1;
};

} // namespace veltrow
