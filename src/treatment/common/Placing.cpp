/*
 * Ends a tool's job at its first contact with a target. Hiding the copy in the hand doubles as the
 * record of that contact: the release tries again if the copy is still visible, and otherwise goes
 * on to the next step, if there is one.
 */
#include "treatment/common/Placing.h"

#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Cues.h"

namespace veltrow {

void Placing::onBegin() {
    ring(plan_.rings.value_or(plan_.targets).nodes());
}

void Placing::onMove() {
    Node* target = firstTouched(plan_.targets.nodes(), plan_.reach);
    if (!target) {
        return;
    }
    copy().setVisible(false);
    if (!plan_.keepsRings) {
        clearHints();
    }
    if (plan_.usesToolUp) {
        setUsedUp(tool(), true);
    }
    if (plan_.sendsTrayAway) {
        tray().leave(false);
    }
    plan_.onPlaced(tool(), *target);
}

void Placing::onRelease() {
    if (copy().isVisible()) {
        retry();
    } else if (plan_.next) {
        goOn(*plan_.next);
    }
}

} // namespace veltrow
