/*
 * Draws from the same counter as other popups, but starts at `kFirstAdPopup`.
 */
#include "framework/SUIADView.h"

#include "framework/SUIManager.h"
#include "framework/TouchPriority.h"

namespace veltrow {

void SUIADView::onEnter() {
    listenForTouches({SUIManager::getInstance().takePriority(TouchPriority::kFirstAdPopup)});
}

} // namespace veltrow
