/*
 * Answers from the stage and the screen manager on each call; nothing is stored here.
 */
#include "framework/Design.h"

#include "app/ScreenManager.h"
#include "engine/scene/Stage.h"

namespace veltrow {

Size windowSize() {
    return stage().size();
}

float interfaceFactor() {
    return ScreenManager::getInstance().getScreenSmallScale();
}

float topInset() {
    // The stage's y points up, so a height of 1210 with a safe area up to 1160 leaves 50.
    return windowSize().height - stage().safeArea().max.y;
}

} // namespace veltrow
