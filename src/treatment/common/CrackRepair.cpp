/*
 * Hides each crack the tool touches, shows the hidden share on the progress bar and finishes the
 * step when none is left.
 */
#include "treatment/common/CrackRepair.h"

#include "clinic/NodeGroups.h"
#include "treatment/ZhiLiaoCaoZuoToolView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Progress.h"

namespace veltrow {

void CrackRepair::onBegin() {
    ring(visibleOnes(cracks_->children()));
    const Progress progress(tray().sceneUI());
    progress.show();
    hintRubUpDown(progress.node());
}

void CrackRepair::onMove() {
    const NodeList cracks = cracks_->children();
    for (Node& crack : cracks) {
        if (touches(crack)) {
            removeRing(crack);
            crack.setVisible(false);
            burst(crack);
        }
    }
    // Counts the hidden cracks of the whole group, so earlier drags are included: 2 hidden of 5
    // give a share of 2 out of 5.
    const std::size_t repaired = hiddenOnes(cracks).size();
    Progress(tray().sceneUI()).setShare(static_cast<float>(repaired), static_cast<float>(cracks.size()));
    if (repaired == cracks.size()) {
        burst(tray().mouth().child("zuizhong"));
        finish(next_);
    }
}

} // namespace veltrow
