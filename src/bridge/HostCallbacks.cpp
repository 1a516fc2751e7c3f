#include "bridge/HostCallbacks.h"

#include "app/DataManager.h"
#include "bridge/RewardVideoManager.h"
#include "bridge/SDKManager.h"
#include "bridge/promotion/AppManager.h"
#include "engine/scene/Stage.h"

#include <algorithm>

namespace veltrow {

namespace {

using Text = std::string_view;

SDKManager& sdk() {
    return SDKManager::getInstance();
}

void ignore(Text) {}

void setAppList(Text packages) {
    DataManager::getInstance().setAppList(DataManager::getStringVector(packages, ","));
    AppManager& apps = AppManager::getInstance();
    apps.addXinAppHttp();
    apps.addHuoBaoAppHttp();
    apps.addTuiChuAppHttp();
}

constexpr HostCallback kCallbacks[] = {
    {HostCallback::kVideoReady, [](Text) { sdk().onRewardVideoSuccess(); }},
    {HostCallback::kVideoClosed, [](Text) { sdk().onRewardVideoClose(false); }},
    {HostCallback::kVideoCompleted, [](Text) { sdk().onRewardVideoClose(true); }},
    {"ADRewardVideoManager.onRewardVideoShouDongGuanBi",
     [](Text) { DataManager::getInstance().setIsShouDongGuanBi(true); }},
    {"ADRewardVideoManager.removeReward", [](Text) { RewardVideoManager::getInstance().removeReward(); }},
    {"ADRewardVideoManager.noNetwork", ignore},
    {"ADRewardVideoManager.isNetwork", ignore},
    {"ADInterstialManager.onInterstitialSuccess", ignore},
    {"ADInterstialManager.onInterstitialCloseComplete", ignore},
    {"ADATInterstialManager.onInterstitialSuccess",
     [](Text) { DataManager::getInstance().setIsATInterstitialSuccess(true); }},
    {"ADATInterstialManager.onInterstitialCloseComplete", ignore},
    {HostCallback::kBannerLoaded, [](Text) { sdk().onBannerSuccess(); }},
    {"ADBannerManager.onBannerClose", [](Text) { sdk().onBannerClose(); }},
    {HostCallback::kSplashClosed, [](Text) { sdk().onSplashClose(); }},
    {"ADSplashActivity.onCloseSplash", [](Text) { sdk().onCloseSplash(); }},
    {"ADNativeMapManager.onNativeSuccess", ignore},
    {"ADNativeMapManager.onNativeClose", ignore},
    {HostCallback::kInstalledApps, setAppList},
};

} // namespace

std::span<const HostCallback> hostCallbacks() {
    return kCallbacks;
}

bool deliverHostCallback(std::string_view name, std::string_view text) {
    const HostCallback* callback = std::ranges::find(kCallbacks, name, &HostCallback::name);
    if (callback == std::end(kCallbacks)) {
        return false;
    }
    callback->run(text);
    return true;
}

void deliverHostCallbackAfter(float seconds, std::string_view name) {
    stage().scene().after(seconds, [name = std::string(name)] { deliverHostCallback(name); });
}

} // namespace veltrow
