/*
 * Loads the layout a subclass names, leaves the current language's button showing, and opens the
 * policy through SDKManager when a press is released on the button it began on.
 */
#include "bridge/YinSiZhengCeView.h"

#include "bridge/SDKManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace veltrow {

void YinSiZhengCeView::build(const std::string& layout, ALIGNTYPE align) {
    loadUI(layout, align, SCALETYPE::Fit, kPanelDesignSize);
    addAction();
}

void YinSiZhengCeView::addAction() {
    LanguageManager::getInstance().showCurrentChild(ui().child("yinsizhengce"));
}

// Claims the touch only if it hits a button, which is kept for the release to be compared with.
bool YinSiZhengCeView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui().child("yinsizhengce").children(), touch.location));
    return getClickNode() != nullptr;
}

void YinSiZhengCeView::onTouchEnded(const Touch& touch) {
    if (getIsClickNode(getClickNode(), touch.location)) {
        SoundManager::getInstance().playClickToolDouDou();
        SDKManager::getInstance().onYinSiZhengCe();
    }
}

} // namespace veltrow
