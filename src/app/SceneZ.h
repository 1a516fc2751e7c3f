#pragma once

namespace veltrow {

/// The drawing order of the scene's own children.
struct SceneZ {
    static constexpr int kMain = 0;
    static constexpr int kButtons = 1;
    static constexpr int kHead = 2;
    static constexpr int kPopups = 3;
    static constexpr int kCoinPanel = 4;
    static constexpr int kTutorial = 5;
    /// Where the guide hands go while the tutorial or the mouth scan runs.
    static constexpr int kHeadRaised = 6;
    static constexpr int kEffects = 7;
    static constexpr int kScreenshotPanel = 8;
    static constexpr int kAmbience = 9;
    static constexpr int kBannerBackdrop = 10;
    static constexpr int kPromotion = 200;
};

} // namespace veltrow
