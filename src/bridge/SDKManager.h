#pragma once

#include <string>

namespace veltrow {

/// Everything the game asks of its host, and the room it makes for the host's banner.
class SDKManager {
public:
    /// The scene's child that fills the strip under the banner.
    static constexpr const char* kBannerBackdropName = "banner_bg";

    static SDKManager& getInstance();

    void showBanner();
    void hideBanner();
    /// Lifts the screen, popups and hints over the banner, if one is loaded and wanted.
    void changeBanner();
    /// In scene units, with a margin; asked anew each time.
    int getBannerHeight();
    void onBannerSuccess();
    void onBannerClose();

    /// The current screen wants a banner.
    bool getBannerVisible() const { return bannerVisible_; }
    void setBannerVisible(bool wanted) { bannerVisible_ = wanted; }
    /// The host has one loaded.
    bool getBannerSuccess() const { return bannerSuccess_; }
    void setBannerSuccess(bool loaded) { bannerSuccess_ = loaded; }
    /// The host has closed one.
    bool getBannerClose() const { return bannerClose_; }
    void setBannerClose(bool closed) { bannerClose_ = closed; }

    /// The interstitial that goes with the current screen, if any.
    void showChaYeAds();
    /// The second provider's interstitial when it is ready, else the default one's.
    void showATInterstial();
    void showInterstial();

    void showSplash();
    void onSplashClose();
    void onCloseSplash();

    bool isRewardVideoLoader() const;
    void showRewardVideo();
    void onRewardVideoSuccess();
    void onRewardVideoClose(bool completed);

    /// Lets the host start what it held back until consent.
    void onAllInit();
    /// The host's own page, from the button bar.
    void showCommon();
    /// The app's review page.
    void onCommon();
    /// The privacy policy, and the one for children.
    void onYinSiZhengCe();
    void onYinSiZhengCeErTong();
    /// The permission prompt.
    void showAuthority();
    /// The health notice, from the home screen.
    void ShowZfcmJiSuan();
    /// A promoted app's store page, or its download.
    void onApp(const std::string& link, const std::string& package, bool isRecommend);
    void showExit();
    void onExit();

    /// Tells the host the current language.
    void ChangeLanguage();
    /// For the language service itself, which calls while it is still being made.
    void ChangeLanguage(bool chinese);
    /// The device's language code; empty if the host does not say.
    std::string getLanguage();

private:
    bool bannerVisible_ = false;
    bool bannerSuccess_ = false;
    bool bannerClose_ = false;
};

} // namespace veltrow
