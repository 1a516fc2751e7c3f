/*
 * Takes the next touch priority from the shared counter upon entering.
 */
#include "framework/SUIView.h"

#include "framework/SUIManager.h"
#include "framework/TouchPriority.h"

namespace veltrow {

void SUIView::onEnter() {
    listenForTouches({SUIManager::getInstance().takePriority(TouchPriority::kFirstPopup)});
}

} // namespace veltrow
