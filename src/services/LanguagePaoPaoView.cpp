/*
 * Shows the bubble variant tagged with the current language and adds a `LanguageView` to the UI
 * layer when it is tapped.
 */
#include "services/LanguagePaoPaoView.h"

#include "app/UiLayer.h"
#include "services/LanguageManager.h"
#include "services/LanguageView.h"
#include "services/SoundManager.h"

namespace veltrow {

void LanguagePaoPaoView::onRun() {
    loadUI("language/language_paopao.csb", ALIGNTYPE::BottomRight, SCALETYPE::Fit, kPanelDesignSize);
    LanguageManager::getInstance().showCurrentChild(ui().child("paopao"));
}

bool LanguagePaoPaoView::onTouchBegan(const Touch& touch) {
    setClickNode(firstHit(ui().child("paopao").children(), touch.location));
    // Accepts the touch only if it starts on one of the variants.
    return getClickNode() != nullptr;
}

void LanguagePaoPaoView::onTouchEnded(const Touch& touch) {
    // The release point is tested against the node picked at the start, so a touch that slides
    // away opens nothing.
    if (getIsClickNode(getClickNode(), touch.location)) {
        SoundManager::getInstance().playClickToolDouDou();
        UiLayer::getInstance().add<LanguageView>();
    }
}

} // namespace veltrow
