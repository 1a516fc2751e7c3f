/*
 * Claims new touches while the lock is set or a dragged copy exists.
 */
#include "app/EffectLayer.h"

#include "framework/TouchPriority.h"

namespace veltrow {

void EffectLayer::onEnter() {
    listenForTouches({TouchPriority::kEffectLayer});
}

bool EffectLayer::onTouchBegan(const Touch&) {
    return isTouchOff_ || find(kDragCopyName);
}

} // namespace veltrow
