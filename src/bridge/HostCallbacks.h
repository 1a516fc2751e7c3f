#pragma once

#include <span>
#include <string_view>

namespace veltrow {

/// Something the host can tell the game.
struct HostCallback {
    // The names that our own hosts use.
    static constexpr std::string_view kVideoReady = "ADRewardVideoManager.onRewardVideoSuccess";
    static constexpr std::string_view kVideoClosed = "ADRewardVideoManager.onRewardVideoClose";
    static constexpr std::string_view kVideoCompleted = "ADRewardVideoManager.onRewardVideoCloseComplete";
    static constexpr std::string_view kBannerLoaded = "ADBannerManager.onBannerSuccess";
    static constexpr std::string_view kSplashClosed = "ADSplashActivity.onSplashClose";
    static constexpr std::string_view kInstalledApps = "APPListManager.setAppList";

    /// "Class.method"
    std::string_view name;
    /// Only `kInstalledApps` reads the text.
    void (*run)(std::string_view text);
};

std::span<const HostCallback> hostCallbacks();

/// Acts at once, so it must be called on the game's thread. False if there is no such callback.
bool deliverHostCallback(std::string_view name, std::string_view text = {});

/// The same after a delay on the game's clock, for hosts that live in its frame loop.
void deliverHostCallbackAfter(float seconds, std::string_view name);

} // namespace veltrow
