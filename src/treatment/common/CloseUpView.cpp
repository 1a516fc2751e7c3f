/*
 * Zooms a close-up in and out over its mini-game and provides the magnifier that leads to it. A
 * found marker can open the close-up and be hidden behind it; when the close-up ends it sets the
 * step of its parent, where searchOnOrEnd can look for markers that are still visible.
 */
#include "treatment/common/CloseUpView.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "framework/StepEndView.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"

namespace veltrow {
namespace {

constexpr float kZoomSeconds = 0.5f;
constexpr Tip kLens{.byHeight = {0, 0.25f}};

} // namespace

void CloseUpView::hideNodes(std::initializer_list<std::string_view> paths) const {
    for (const std::string_view path : paths) {
        ui().child(path).setVisible(false);
    }
}

// Leaves the visible flag alone, so setOpacity is enough to bring such a node up later.
void CloseUpView::emptyNodes(std::initializer_list<std::string_view> paths) const {
    for (const std::string_view path : paths) {
        ui().child(path).setOpacity(OpacityState::kEmpty);
    }
}

void CloseUpView::open(GAME_STEP next) {
    SoundManager::getInstance().playCaiDan();
    growIn(ui());
    changeStepAfter(kZoomSeconds, next);
}

void CloseUpView::close(GAME_STEP back) {
    add<StepEndView>();
    const auto handBack = [this, back] {
        // The parent is reached before the removal, which would cut the link to it. It has to be a
        // StepView, or the cast throws.
        dynamic_cast<StepView&>(*parent()).changeStep(back);
        removeFromParent();
    };
    run(sequence(delay(kApplauseSeconds), call([this] { tray().leave(true); }), delay(kTrayInSeconds),
                 call([this] { EffectManager::getInstance().playByBigToSmall(ui()); }), delay(kZoomSeconds),
                 call(handBack)));
}

Placing magnifier(Search search) {
    return Placing(
        {.tip = kLens,
         .targets = visibleOnes(search.markers),
         .reach = search.reach,
         .rings = search.rings,
         .sendsTrayAway = true,
         .onPlaced = [onFound = std::move(search.onFound)](Node&, Node& marker) { onFound(marker); }});
}

void hideBehindCloseUp(Node& marker) {
    // The same half second that open waits for the zoom; hidden at once, the marker would vanish
    // before it is covered.
    marker.run(sequence(delay(kZoomSeconds), hide()));
}

void searchOnOrEnd(ZhiLiaoCaoZuoView& view, const Node& markers, GAME_STEP search, GAME_STEP end) {
    const bool isAnyLeft = !visibleOnes(markers.children()).empty();
    if (isAnyLeft) {
        view.tray().comeIn();
    }
    view.changeStepAfter(kTrayInSeconds, isAnyLeft ? search : end);
}

} // namespace veltrow
