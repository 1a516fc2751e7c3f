/*
 * Shows the logo over a background, hides the banner and asks for the host's splash half a second
 * later.
 */
#include "app/LogoView.h"

#include "app/ScreenManager.h"
#include "bridge/SDKManager.h"
#include "engine/scene/Sprite.h"

namespace veltrow {
namespace {

constexpr Size kLogoSize{643, 571};
constexpr float kSplashDelay = 0.5f;

} // namespace

void LogoView::onRun() {
    const auto addCentred = [this](std::string_view picture, float scale) {
        Sprite& sprite = add<Sprite>(picture);
        sprite.setScale(scale);
        sprite.setPosition(windowSize().centre());
    };
    const ScreenManager& screen = ScreenManager::getInstance();
    // The larger scale lets the background cover the window; the smaller one keeps the logo whole.
    // In a window of 1286 by 1713 the logo's scales are 2 and 3, so it gets 2.
    addCentred("loader/logo_bj.png", screen.getScreenBigScale(kPanelDesignSize));
    addCentred("loader/logo_cn.png", screen.getScreenSmallScale(kLogoSize));

    SDKManager::getInstance().hideBanner();
    after(kSplashDelay, [] { SDKManager::getInstance().showSplash(); });
}

} // namespace veltrow
