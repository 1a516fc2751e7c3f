/*
 * Fades two pictures in over the old screen and later breaks up into tiles. It does not end by
 * itself: its owner calls onClear when the new screen is ready.
 */
#include "app/LoadingView.h"

#include "app/ScreenManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace veltrow {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kDissolveSeconds = 1.5f;
constexpr int kTilesPerSide = 8;

} // namespace

void LoadingView::onEnter() {
    listenForTouches();

    const auto fadeIn = [this](std::string_view picture) -> Sprite& {
        Sprite& sprite = add<Sprite>(picture);
        sprite.setPosition(windowSize().centre());
        sprite.setOpacity(0);
        sprite.run(fadeTo(kFadeInSeconds, kOpaque));
        return sprite;
    };
    const ScreenManager& screen = ScreenManager::getInstance();
    // The background is stretched on each axis to fill the window, while the logo takes the
    // smaller scale and keeps its shape.
    fadeIn("loader/logo_bj.png")
        .setScale({screen.getScreenFullScaleX(kPanelDesignSize.width),
                   screen.getScreenFullScaleY(kPanelDesignSize.height)});
    fadeIn("loader/logo_cn.png").setScale(screen.getScreenSmallScale(kPanelDesignSize));
}

void LoadingView::onClear() {
    fadeOutTiles(kDissolveSeconds, kTilesPerSide, kTilesPerSide);
    // Waits as long as the tiles need, so the curtain still takes touches until it is gone.
    run(sequence(delay(kDissolveSeconds), removeSelf()));
}

} // namespace veltrow
