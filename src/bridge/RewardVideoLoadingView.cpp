#include "bridge/RewardVideoLoadingView.h"

#include "app/ScreenManager.h"
#include "engine/scene/Sprite.h"
#include "services/EffectManager.h"

namespace veltrow {

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    Sprite& spinner = add<Sprite>("rewardvideo/video_loading.png");
    spinner.setPosition(windowSize().centre());
    spinner.setScale(ScreenManager::getInstance().getScreenBigScale(kPanelDesignSize));
    EffectManager::getInstance().addXuanZhuan(spinner, 1);
}

} // namespace veltrow
