/*
 * Links the drilling steps through two remembered values: the placed drill's tag, which
 * startDrilling and stopDrilling use, and whether the tooth cracked, which picks the step after
 * the drill is gone.
 */
#include "treatment/common/DrillCloseUpView.h"

#include "treatment/common/Drilling.h"

namespace veltrow {
namespace {

constexpr float kDrillLeavesSeconds = 1.2f;

} // namespace

void DrillCloseUpView::prepareTooth() const {
    emptyNodes({"tianchong", "yachi/heise", "damoqi1", "damoqi2", "qianzi"});
    hideNodes({"yachi/liehen", "jindu", "jindutiao"});
}

Placing DrillCloseUpView::drillOnTooth(GAME_STEP next) {
    return placeDrill(
        ui(), [this](int tag) { gongJuTag_ = tag; }, next);
}

void DrillCloseUpView::startDrilling(GaugeMarks marks, GAME_STEP next) {
    Drilling drilling(ui(), gongJuTag_, marks, [this, next](bool isCracked) {
        // Stored before the step changes, since stopDrilling reads it in a later step.
        isSunShang_ = isCracked;
        changeStep(next);
    });
    // Comes before offer, which takes the object over.
    drilling.begin();
    offer(std::move(drilling));
}

void DrillCloseUpView::stopDrilling(GAME_STEP ifSound, GAME_STEP ifCracked) {
    Drilling::putAway(ui(), gongJuTag_);
    changeStepAfter(kDrillLeavesSeconds, isSunShang_ ? ifCracked : ifSound);
}

} // namespace veltrow
