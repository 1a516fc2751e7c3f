/*
 * Answers the calls that the game makes to its host by method name. Questions are settled first
 * and return a value; the other known methods act on the scene, the album or the window and return
 * an empty string. Where a phone's advertisement service would report back later, the answer goes
 * out as a host callback instead. A method that is not known here yields nullopt.
 */
#include "hosts/desktop/DesktopHost.h"

#include "bridge/HostCallbacks.h"
#include "engine/scene/Stage.h"
#include "framework/ReaderManager.h"
#include "hosts/desktop/HostPage.h"
#include "hosts/desktop/HostVideo.h"

#include <cstdlib>
#include <map>

namespace veltrow {

namespace {

constexpr Size kBannerDesignSize{680, 90};

/// The layout of the page that each method shows.
const std::map<std::string_view, std::string_view> kPages = {
    {"onYinSiZhengCe", "host/policy.csb"}, {"onYinSiZhengCeErTong", "host/children.csb"},
    {"ShowZfcmJiSuan", "host/health.csb"}, {"onCommon", "host/rating.csb"},
    {"showCommon", "host/rating.csb"},     {"onApp", "host/store.csb"},
    {"onDownApp", "host/store.csb"},
};

std::string deviceLanguage() {
    // LANG as it stands, for example "de_DE.UTF-8". A std::string must not be built from null, so
    // an unset variable becomes an empty text.
    const char* locale = std::getenv("LANG");
    return locale ? locale : "";
}

} // namespace

DesktopHost::DesktopHost(Settings settings) : settings_(std::move(settings)) {
    setHost(this);
}

DesktopHost::~DesktopHost() {
    setHost(nullptr);
}

std::optional<std::string> DesktopHost::call(const HostCall& request) {
    const std::string_view method = request.method;
    if (method == "getBannerHeight") {
        return std::to_string(bannerHeight());
    }
    if (method == "getLanguage") {
        return deviceLanguage();
    }
    if (method == "getSDPictures") {
        return album_.newPath();
    }
    if (const auto page = kPages.find(method); page != kPages.end()) {
        stage().scene().add<HostPage>(page->second);
    } else if (method == "onAllInit") {
        loadAdvertisements();
    } else if (method == "showSplash") {
        // There is no splash to show, so the game is told at once that it has closed.
        deliverHostCallbackAfter(0, HostCallback::kSplashClosed);
    } else if (method == "showRewardVideo") {
        stage().scene().add<HostVideo>();
    } else if (method == "showBanner" || method == "hideBanner") {
        setBannerShown(method == "showBanner");
    } else if (method == "savePrintScreen" || method == "sendEmailPrintScreen") {
        album_.announce();
    } else if (method == "onExit" && settings_.quit) {
        // Without a quit function, "onExit" falls through to nullopt like an unknown method.
        settings_.quit();
    } else {
        return std::nullopt;
    }
    return "";
}

void DesktopHost::loadAdvertisements() const {
    deliverHostCallbackAfter(0, HostCallback::kVideoReady);
    deliverHostCallbackAfter(0, HostCallback::kInstalledApps);
    if (settings_.hasBanner) {
        deliverHostCallbackAfter(0, HostCallback::kBannerLoaded);
    }
}

int DesktopHost::bannerHeight() const {
    // Scaled from design units and cut to a whole number: at a factor of 1.5, 90 becomes 135.
    // Without a banner the game is told 0.
    return settings_.hasBanner ? static_cast<int>(kBannerDesignSize.height * interfaceFactor()) : 0;
}

void DesktopHost::setBannerShown(bool shown) {
    // Builds the banner if there is none yet, even when the call is to hide it; after that only
    // its visibility changes. It lies at 999, one below the host's pages and videos, so that they
    // cover it.
    if (settings_.hasBanner && !banner_) {
        banner_ = stage().scene().addChild(
            ReaderManager::getNodeFromStudio("host/banner.csb", ALIGNTYPE::BottomCentre, SCALETYPE::Fit),
            HostPage::kZ - 1);
        banner_->setName("host_banner");
    }
    if (banner_) {
        banner_->setVisible(shown);
    }
}

} // namespace veltrow
