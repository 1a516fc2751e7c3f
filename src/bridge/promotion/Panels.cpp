/*
 * Handles what the promotion panels do alike: entering the scene at a fitting depth, sliding in
 * and out, giving the banner back and waiting for lists. A panel calls slideIn when it runs and
 * releaseBanner when it leaves. The names of the scene's children are the shared state that tells
 * whether a panel is open.
 */
#include "bridge/promotion/Panels.h"

#include "app/SceneZ.h"
#include "app/ScreenManager.h"
#include "bridge/BannerCovers.h"
#include "bridge/SDKManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Stage.h"
#include "framework/BaseView.h"

namespace veltrow {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kPollSeconds = 0.1f;

Vec2 outside(SlideTo side) {
    return {windowSize().width * static_cast<float>(side), 0};
}

int priorityOf(const Node& view) {
    return view.listening().value_or(Listening{}).priority;
}

} // namespace

void openPanel(Owned<Node> panel) {
    Node& opened = stage().scene().addChild(std::move(panel), SceneZ::kPromotion);
    for (const Node& other : stage().scene().children()) {
        if (dynamic_cast<const BaseView*>(&other) && priorityOf(other) < priorityOf(opened)) {
            // A view with a lower priority number gets touches first, so the panel goes beneath
            // it: with such a view at z 50, it ends at 49 or lower.
            opened.setZ(std::min(opened.z(), other.z() - 1));
        }
    }
}

bool isAppViewOrExitDialogOpen() {
    return stage().scene().find(kAppViewName) || stage().scene().find(kTuiChuViewName);
}

void slideIn(Node& panel) {
    panel.setPosition(outside(SlideTo::Left));
    panel.run(moveTo(kSlideSeconds, {}, Ease::BackOut));
}

Owned<Action> slideOut(SlideTo side) {
    return sequence(moveTo(kSlideSeconds, outside(side), Ease::BackIn), removeSelf());
}

void releaseBanner(Node& panel) {
    // It is still a child of the scene, and must not count as open.
    panel.setName("removed_" + panel.name());
    if (!isBannerCoveredBesides(panel) &&
        ScreenManager::getInstance().getCurrentScene() != CURRENTSCENE::Home) {
        SDKManager::getInstance().showBanner();
    }
}

void pollForLists(Node& view, bool areReady, int actionTag, const std::function<void()>& getHttp) {
    if (areReady) {
        getHttp();
    } else {
        // getHttp has to test for the lists itself, as it also runs while they are missing.
        view.run(forever(delay(kPollSeconds), call(getHttp)), actionTag);
    }
}

} // namespace veltrow
