/*
 * Plays one sound and sets off two particle effects from the middle of the window's top edge as
 * soon as the view runs.
 */
#include "framework/StepEndView.h"

#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace veltrow {

void StepEndView::onRun() {
    SoundManager::getInstance().playEffect("guzhang.mp3");
    const Vec2 topCentre = windowSize().at({0.5f, 1});
    ParManager::getInstance().addParticle("particle/jieshu/caidai_texture.plist", topCentre);
    ParManager::getInstance().addParticle("particle/jieshu/caidai2_texture.plist", topCentre);
}

} // namespace veltrow
