/*
 * Turns the moves of a drag into opacity: the patches under the tip gain or lose a fixed step
 * until they reach the goal, and the bar follows. The patches' own opacity is the one record of
 * the work, so a drag let go halfway can be taken up by a later one. When no patch is left
 * unfinished, the move itself ends the drag and starts the next step.
 */
#include "treatment/common/Rubbing.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Progress.h"

namespace veltrow {

void Rubbing::onPickUp() {
    if (plan_.lifted) {
        tray().pickUp(touch(), *plan_.lifted, grip());
    } else {
        ToolUse::onPickUp();
    }
}

void Rubbing::onBegin() {
    if (plan_.hasRings) {
        ring(unfinished());
    }
    const Progress progress(tray().sceneUI());
    progress.show();
    plan_.hint(plan_.hintAt ? *plan_.hintAt : progress.node());
    if (!plan_.loop.empty()) {
        startLoop(plan_.loop);
    }
}

void Rubbing::onMove() {
    for (Node& patch : unfinished()) {
        if (touches(patch)) {
            rub(patch);
        }
    }
    if (unfinished().empty()) {
        // No `onRelease` comes after `finish`, so the loop has to stop here or it would play on.
        fallSilent();
        const NodeList patches = plan_.patches.nodes();
        burst(plan_.finale || patches.empty() ? *plan_.finale : patches.front().get());
        finish(plan_.next);
    }
}

void Rubbing::onRelease() {
    fallSilent();
    retry();
}

int Rubbing::goal() const {
    return plan_.perMove > 0 ? OpacityState::kFull : OpacityState::kGone;
}

NodeList Rubbing::unfinished() const {
    return withoutOpacity(plan_.patches.nodes(), goal());
}

void Rubbing::rub(Node& patch) const {
    patch.setOpacity(patch.opacity() + plan_.perMove);
    // The steps do not divide 255, so this test needs an opacity that stops at the ends of its
    // range: twelve paints of 20 give 240, and the thirteenth asks for 260 and must land on 255.
    if (patch.opacity() == goal()) {
        removeRing(patch);
        burst(patch);
    }
    if (plan_.onRubbed) {
        plan_.onRubbed(patch);
    }
    playWorkSound("shua.mp3");
    showProgress();
}

// With two patches to paint, at 255 and 55, whole is 510 and left is 0 + 200, so the bar stands at
// 310 of 510. The absolute difference lets the same sum serve for wiping.
void Rubbing::showProgress() const {
    int whole = 0;
    int left = 0;
    for (const Node& patch : plan_.patches.nodes()) {
        whole += OpacityState::kFull;
        left += std::abs(goal() - patch.opacity());
    }
    Progress(tray().sceneUI()).setShare(static_cast<float>(whole - left), static_cast<float>(whole));
}

void Rubbing::fallSilent() const {
    if (!plan_.loop.empty()) {
        stopLoop(plan_.loop);
    }
}

Rubbing swab(Node& patch, GAME_STEP next) {
    return Rubbing({.grip = kSwabGrip, .tip = kSwabHeads, .patches = patch, .next = next});
}

Rubbing::Plan fillerOn(Node& filling, GAME_STEP next) {
    return {.grip = kFillerGrip,
            .tip = kFillerNozzle,
            .patches = filling,
            .perMove = Rubbing::kFill,
            .next = next};
}

} // namespace veltrow
