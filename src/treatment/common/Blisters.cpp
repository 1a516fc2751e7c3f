/*
 * Implements the two tools for blisters. needle and playPrick handle a prick, and returnNeedle
 * then either repeats the step or moves on once no wound is hidden. WoundCleaning is the swab for
 * the opened wounds, and it tells cleaned ones from dirty ones by opacity.
 */
#include "treatment/common/Blisters.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Progress.h"

namespace veltrow {
namespace {

constexpr float kSwabReach = 50;
constexpr float kHealSeconds = 0.3f;

} // namespace

// Targets are picked at this call by full opacity, so a blister that has changed its opacity is
// passed over by a later needle.
Placing needle(const Node& blisters, std::function<void(Node& blister)> onPricked) {
    return Placing(
        {.grip = kTiltedLeft,
         .tip = kTiltedPoint,
         .targets = withOpacity(blisters.children(), OpacityState::kFull),
         .usesToolUp = true,
         .onPlaced = [onPricked = std::move(onPricked)](Node&, Node& blister) { onPricked(blister); }});
}

Node& playPrick(Node& layout, const Node& blister, const Node& wounds) {
    startLoop(kPrickSound);
    Node& animation = layout.addChild(ReaderManager::getActionNodeFromStudio(
        "m_csb/zhiliao_nongbaoxijun_da_zhen_animate.csb", ALIGNTYPE::None, SCALETYPE::None, false));
    // The shared tag pairs blister and wound; without a match nothing opens and the animation
    // stays where it was created.
    for (Node& wound : withTag(wounds.children(), blister.tag())) {
        wound.setVisible(true);
        animation.setPosition(wound.position());
    }
    animation.run(sequence(delay(kPrickSeconds), removeSelf()));
    return animation;
}

void returnNeedle(ZhiLiaoCaoZuoToolView& tray, const Node& wounds, GAME_STEP next) {
    Node& tool = tray.tool("zhen");
    setUsedUp(tool, false);
    // The finger may still be down from the prick, and no hand should point at an empty place.
    BaseView::setVisibleWithYingZi(tool, true);
    if (hiddenOnes(wounds.children()).empty()) {
        tray.view().changeStep(next);
    } else {
        // With three wounds and one still hidden, the current step is entered again.
        tray.changeStep(tray.step());
    }
}

NodeList WoundCleaning::dirty() const {
    return withOpacity(wounds_->children(), OpacityState::kFull);
}

void WoundCleaning::onBegin() {
    if (hasProgressBar_) {
        const Progress progress(tray().sceneUI());
        progress.show();
        hintRubUpDown(progress.node());
    }
    ring(dirty());
}

void WoundCleaning::onMove() {
    for (Node& wound : dirty()) {
        if (touches(wound, kSwabReach)) {
            removeRing(wound);
            // Takes the wound out of dirty at once, so later moves skip it while it is still
            // fading.
            wound.setOpacity(OpacityState::kMarked);
            wound.run(fadeTo(kHealSeconds, OpacityState::kGone));
            playWorkSound("shua.mp3");
        }
    }
    if (!hasProgressBar_) {
        return;
    }
    const auto all = static_cast<float>(wounds_->childCount());
    // Four wounds with one still dirty give a share of 3 out of 4.
    Progress(tray().sceneUI()).setShare(all - static_cast<float>(dirty().size()), all);
    if (dirty().empty()) {
        burst(wounds_->childAt(0));
        finish(next_);
    }
}

void WoundCleaning::onRelease() {
    if (dirty().empty()) {
        goOn(next_);
    } else {
        retry();
    }
}

} // namespace veltrow
