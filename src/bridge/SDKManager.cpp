#include "bridge/SDKManager.h"

#include "app/DataManager.h"
#include "app/HeadLayer.h"
#include "app/MainLayer.h"
#include "app/ScreenManager.h"
#include "app/UiLayer.h"
#include "bridge/Host.h"
#include "bridge/RewardVideoManager.h"
#include "bridge/promotion/AppManager.h"
#include "engine/Log.h"
#include "engine/scene/Stage.h"
#include "services/LanguageManager.h"
#include "services/Saturating.h"
#include "services/SoundManager.h"

#include <cstdlib>

namespace veltrow {

namespace {

constexpr int kBannerMargin = 15;
constexpr float kLogoLingerSeconds = 0.3f;

void tell(std::string_view method) {
    callHost({method});
}

std::string ask(std::string_view method) {
    return callHost({method, HostCall::kReturnsText}).value_or("");
}

void setBannerRoom(bool shown, int height) {
    if (Node* backdrop = stage().scene().find(SDKManager::kBannerBackdropName)) {
        backdrop->setVisible(shown);
    }
    const auto y = static_cast<float>(height);
    MainLayer::getInstance().setY(y);
    UiLayer::getInstance().setY(y);
    HeadLayer::getInstance().setY(y);
}

} // namespace

SDKManager& SDKManager::getInstance() {
    static SDKManager instance;
    return instance;
}

void SDKManager::showBanner() {
    bannerVisible_ = true;
    changeBanner();
    tell("showBanner");
}

void SDKManager::hideBanner() {
    bannerVisible_ = false;
    setBannerRoom(false, 0);
    tell("hideBanner");
}

void SDKManager::changeBanner() {
    if (bannerSuccess_ && bannerVisible_) {
        setBannerRoom(true, getBannerHeight());
    }
}

int SDKManager::getBannerHeight() {
    const int height = saturated(std::strtoll(ask("getBannerHeight").c_str(), nullptr, 10));
    return saturatingAdd(height, kBannerMargin);
}

void SDKManager::onBannerSuccess() {
    if (!bannerSuccess_) {
        bannerSuccess_ = true;
        changeBanner();
    }
}

void SDKManager::onBannerClose() {
    setBannerRoom(false, 0);
    bannerSuccess_ = false;
    bannerVisible_ = false;
    bannerClose_ = true;
}

void SDKManager::showChaYeAds() {
    switch (ScreenManager::getInstance().getCurrentScene()) {
    case CURRENTSCENE::ZhenDuan:
    case CURRENTSCENE::ZhuangShi:
        showInterstial();
        break;
    case CURRENTSCENE::ZhiLiao:
        showATInterstial();
        break;
    default:
        break;
    }
}

void SDKManager::showATInterstial() {
    DataManager& data = DataManager::getInstance();
    if (data.getIsATInterstitialSuccess()) {
        data.setIsATInterstitialSuccess(false);
        tell("showATInterstial");
    } else {
        showInterstial();
    }
}

void SDKManager::showInterstial() {
    tell("showInterstitial");
}

void SDKManager::showSplash() {
    tell("showSplash");
}

void SDKManager::onSplashClose() {
    if (ScreenManager::getInstance().getCurrentScene() == CURRENTSCENE::Logo) {
        stage().scene().after(kLogoLingerSeconds,
                              [] { ScreenManager::getInstance().changeScene(CURRENTSCENE::Home, true); });
    }
}

void SDKManager::onCloseSplash() {
    RewardVideoManager::getInstance().onRewardVideoClose(true);
}

bool SDKManager::isRewardVideoLoader() const {
    return RewardVideoManager::getInstance().getRewardVideoSuccess();
}

void SDKManager::showRewardVideo() {
    SoundManager::getInstance().stopBgSoundAD();
    RewardVideoManager::getInstance().setRewardVideoSuccess(false);
    tell("showRewardVideo");
}

void SDKManager::onRewardVideoSuccess() {
    RewardVideoManager::getInstance().setRewardVideoSuccess(true);
}

void SDKManager::onRewardVideoClose(bool completed) {
    SoundManager::getInstance().playBgSoundAD();
    RewardVideoManager::getInstance().onRewardVideoClose(completed);
}

void SDKManager::onAllInit() {
    tell("onAllInit");
}

void SDKManager::showCommon() {
    tell("showCommon");
}

void SDKManager::onCommon() {
    tell("onCommon");
}

void SDKManager::onYinSiZhengCe() {
    tell("onYinSiZhengCe");
}

void SDKManager::onYinSiZhengCeErTong() {
    tell("onYinSiZhengCeErTong");
}

void SDKManager::showAuthority() {
    tell("showAuthority");
}

void SDKManager::ShowZfcmJiSuan() {
    tell("ShowZfcmJiSuan");
}

void SDKManager::onApp(const std::string& link, const std::string& package, bool isRecommend) {
    const bool selfType = AppManager::getInstance().selfType();
    logInfo("onApp: isRecommend " + std::to_string(isRecommend) + ", selfType " + std::to_string(selfType));
    if (isRecommend && selfType) {
        callHost({"onDownApp", HostCall::kTakesText, package});
    } else {
        callHost({"onApp", HostCall::kTakesText, link});
    }
}

void SDKManager::showExit() {
    tell("showExit");
}

void SDKManager::onExit() {
    tell("onExit");
}

void SDKManager::ChangeLanguage() {
    ChangeLanguage(LanguageManager::getInstance().isChinese());
}

void SDKManager::ChangeLanguage(bool chinese) {
    tell(chinese ? "ChangeLanguage_cn" : "ChangeLanguage_en");
}

std::string SDKManager::getLanguage() {
    return ask("getLanguage");
}

} // namespace veltrow
