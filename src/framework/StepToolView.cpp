/*
 * Plays the error sound and swings a node twice to each side, ending at its resting rotation after
 * 0.9 seconds.
 */
#include "framework/StepToolView.h"

#include "engine/action/Actions.h"
#include "services/SoundManager.h"

namespace veltrow {

void StepToolView::addClickNOAction(Node& tool, float baseRotation) {
    constexpr float kSwing = 20;
    constexpr float kSwingSeconds = 0.2f;
    SoundManager::getInstance().playError();
    // Repeated mistakes restart the wobble instead of piling up.
    tool.stopActions();
    tool.run(sequence(repeat(2, sequence(rotateTo(kSwingSeconds, baseRotation + kSwing),
                                         rotateTo(kSwingSeconds, baseRotation - kSwing))),
                      rotateTo(kSwingSeconds / 2, baseRotation)));
}

} // namespace veltrow
