/*
 * Fills the gaps in the mouth as the new tooth is dragged over them. A tooth's opacity is the only
 * record of its state: anything below full counts as an empty place, and fitting a tooth makes it
 * full.
 */
#include "treatment/queya/ToothFitting.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Cues.h"

namespace veltrow {
namespace {

/// A new tooth slides this far into its gum.
constexpr float kSlide = 10;
constexpr float kSlideSeconds = 0.3f;

} // namespace

void ToothFitting::onBegin() {
    ring(emptyPlaces());
}

void ToothFitting::onMove() {
    for (Node& tooth : emptyPlaces()) {
        if (touches(tooth)) {
            copy().setVisible(false);
            fit(tooth);
        }
    }
}

// One drag need not fill every gap; the step is over only when no empty place is left.
void ToothFitting::onRelease() {
    if (emptyPlaces().empty()) {
        goOn(GAME_STEP::QueYaEnd);
    } else {
        retry();
    }
}

Node& ToothFitting::teeth() const {
    return tray().mouth().child("yachi/ya");
}

NodeList ToothFitting::emptyPlaces() const {
    return withoutOpacity(teeth().children(), OpacityState::kFull);
}

// A fitted tooth is no longer among emptyPlaces, so home isn't read again in mid-slide.
void ToothFitting::fit(Node& tooth) const {
    removeRing(tooth);
    tooth.setOpacity(OpacityState::kFull);
    burst(tooth);
    const Vec2 home = tooth.position();
    // The lower jaw has the higher tags: with 28 teeth, tags from 15 up are lower. From a home y
    // of 200, a lower tooth starts at 210 and an upper one at 190.
    const bool isInLowerJaw = tooth.tag() > teeth().childCount() / 2;
    tooth.setY(home.y + (isInLowerJaw ? kSlide : -kSlide));
    tooth.run(moveTo(kSlideSeconds, home));
}

} // namespace veltrow
