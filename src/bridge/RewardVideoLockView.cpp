#include "bridge/RewardVideoLockView.h"

#include "engine/scene/Sprite.h"

namespace veltrow {

void RewardVideoLockView::addLockPng() {
    add<Sprite>("lock_ad.png").setScale(1.5f);
    setName(kName);
}

} // namespace veltrow
