#pragma once

namespace veltrow {

/// The fixed touch priorities. Lower ones are asked first, and all of them before the views in drawing order.
struct TouchPriority {
    /// Each popup since the last scene change goes one lower than this, as for `kFirstPopup`.
    static constexpr int kFirstAdPopup = -1002;
    static constexpr int kScreenshotPanel = -1001;
    static constexpr int kEffectLayer = -1000;
    /// These four lie over every popup, and so leave room for all that one screen can open.
    static constexpr int kPromotionOverExitDialog = -911;
    static constexpr int kExitDialog = -910;
    static constexpr int kPromotion = -909;
    static constexpr int kSuggestionBox = -908;
    /// Each further popup since the last scene change goes one lower.
    static constexpr int kFirstPopup = -2;
    static constexpr int kList = -1;
};

} // namespace veltrow
