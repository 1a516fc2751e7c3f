#include "bridge/RateUsView.h"

#include "bridge/SDKManager.h"
#include "engine/scene/Sprite.h"
#include "services/LanguageManager.h"

namespace veltrow {

void RateUsView::onRun() {
    setUINode(&addChild(ReaderManager::getActionNodeFromStudio("rateus/rateus.csb", ALIGNTYPE::BottomRight,
                                                               SCALETYPE::Fit, true, kPanelDesignSize)));
    const LANGUAGE_TYPE language = LanguageManager::getInstance().getCurrentLanguage();
    if (language == LANGUAGE_TYPE::Chinese) {
        ui().child<Sprite>("common").setPicture("rateus/pingjia_zhongwen.png");
    } else if (language == LANGUAGE_TYPE::English) {
        ui().child<Sprite>("common").setPicture("rateus/pingjia_yingwen.png");
    }
}

bool RateUsView::onTouchBegan(const Touch& touch) {
    return pickClickNode({"common"}, touch);
}

void RateUsView::onTouchEnded(const Touch&) {
    SDKManager::getInstance().onCommon();
}

} // namespace veltrow
