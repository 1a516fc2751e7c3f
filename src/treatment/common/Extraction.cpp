/*
 * Covers an extraction from clamping the tooth to setting a new one. The forceps are placed,
 * rocked until the progress bar is full and lifted out with the tooth, and then a new tooth is
 * dropped onto the same node. Since that node is reused, pullTooth returns it to its place,
 * emptied, before the next step.
 */
#include "treatment/common/Extraction.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Progress.h"

namespace veltrow {
namespace {

constexpr float kWidestRock = 5;
constexpr float kLiftHeight = 100;
constexpr float kLiftSeconds = 0.5f;
constexpr float kGapOpensSeconds = 0.7f;

} // namespace

void ForcepsRocking::creak() {
    playWorkSound("m_zhenliao/huangdong.mp3");
}

bool ForcepsRocking::grab(const Touch& touch) {
    if (!BaseView::firstHit(forceps_->children(), touch.location)) {
        return false;
    }
    clearHints();
    return true;
}

void ForcepsRocking::move(const Touch&) {
    Node& forceps = *forceps_;
    // Opacity doubles as the direction: kFull turns up towards 5, kMarked back towards -5.
    if (forceps.opacity() == OpacityState::kFull) {
        forceps.setRotation(forceps.rotation() + 1);
        if (forceps.rotation() >= kWidestRock) {
            forceps.setOpacity(OpacityState::kMarked);
        }
    }
    // Not an else, so the turn takes place within one move: from 4 the first block reaches 5 and
    // marks the forceps, and this one brings them back to 4. At -5 the next move starts upwards
    // again.
    if (forceps.opacity() == OpacityState::kMarked) {
        forceps.setRotation(forceps.rotation() - 1);
        if (forceps.rotation() <= -kWidestRock) {
            forceps.setOpacity(OpacityState::kFull);
        }
    }
    onRocked_();
}

ForcepsRocking rockUntilLoose(ZhiLiaoCaoZuoView& view, const std::function<void()>& hint, GAME_STEP next) {
    const Progress progress(view.ui());
    // Shows the forceps and also sets the first direction of the rocking.
    view.ui().child("qianzi").setOpacity(OpacityState::kFull);
    progress.restart();
    hint();
    const auto loosen = [&view, progress, next] {
        progress.setPercent(progress.percent() + 1);
        if (progress.isFull()) {
            view.changeStep(next);
        } else {
            ForcepsRocking::creak();
        }
    };
    return {view.ui(), loosen, hint};
}

Placing::Plan forcepsOnTooth(Node& layout, const NodeList& targets, GAME_STEP next) {
    const auto clamp = [forceps = Handle<>(layout.child("qianzi"))](Node&, Node&) {
        forceps->setOpacity(OpacityState::kFull);
        burst(forceps->childAt(0));
    };
    return {.targets = targets, .usesToolUp = true, .onPlaced = clamp, .next = next};
}

void returnForceps(const ZhiLiaoCaoZuoToolView& tray) {
    Node& forceps = tray.tool("qianzi");
    // Takes back the used-up state that forcepsOnTooth asks for.
    setUsedUp(forceps, false);
    tick(forceps);
}

void liftOut(const Node& layout, Node& tooth) {
    playSound("m_zhenliao/bachu.mp3");
    for (Node& each : NodeList{layout.child("qianzi"), tooth}) {
        // moveBy leaves both nodes 100 higher; one that is needed again must be put back, as
        // pullTooth does with the tooth.
        each.run(together(moveBy(kLiftSeconds, {0, kLiftHeight}), fadeTo(kLiftSeconds, OpacityState::kGone)));
    }
}

void pullTooth(ZhiLiaoCaoZuoView& view, GAME_STEP next) {
    clearHints();
    Progress(view.ui()).shrinkAndHide();
    Node& tooth = view.ui().child("yachi");
    liftOut(view.ui(), tooth);
    // The wait of 0.7 s outlasts the lift of 0.5 s, which would otherwise move the tooth again
    // after its reset.
    tooth.after(kGapOpensSeconds, [&view, &tooth, home = tooth.position(), next] {
        setVisibilityOfAll(tooth.children(), false);
        tooth.setOpacity(OpacityState::kEmpty);
        tooth.setPosition(home);
        view.changeStep(next);
    });
}

Placing placeNewTooth(Node& layout, GAME_STEP next, Grip grip) {
    const auto dropIn = [](Node&, Node& tooth) {
        tooth.setOpacity(OpacityState::kFull);
        burst(tooth);
        EffectManager::getInstance().addDiaoLuo(tooth, kLiftHeight);
    };
    return Placing(
        {.grip = grip, .tip = kPieceTip, .targets = layout.child("yachi"), .onPlaced = dropIn, .next = next});
}

} // namespace veltrow
