/*
 * Fills the note for a locked illness. The portrait is asked for in its locked form, even if the
 * patient is already open.
 */
#include "clinic/albums/JiBingKaiQiView.h"

#include "clinic/BingRenManager.h"
#include "clinic/Pictures.h"
#include "engine/scene/Sprite.h"
#include "services/LanguageManager.h"

namespace veltrow {

void JiBingKaiQiView::addInfo(int illness) {
    ui().child<Sprite>("ren/icon").setPicture(portraitPicture(BingRenManager::bringerOf(illness), false));
    setInfo(LanguageManager::getInstance().getInfo("jiesuojibingtiaojiao"));
}

} // namespace veltrow
