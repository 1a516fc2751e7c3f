/*
 * Offers one button per language and, when one is picked, switches the language before changing to
 * the home scene, so that views built from then on find the new texts.
 */
#include "services/LanguageView.h"

#include "app/ScreenManager.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"

namespace veltrow {

void LanguageView::onRun() {
    addGrayLayer();
    loadUI("language/language.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize);
}

bool LanguageView::onTouchBegan(const Touch& touch) {
    if (!pickClickNode({"close"}, touch)) {
        setClickNode(firstHit(ui().children("language"), touch.location));
    }
    // Accepted even when it hits no button; `onTouchEnded` then finds a null node and does
    // nothing.
    return true;
}

void LanguageView::onTouchEnded(const Touch&) {
    const Node* button = getClickNode();
    if (!button) {
        return;
    }
    if (button->name() == "close") {
        removeFromParent();
        return;
    }
    SoundManager::getInstance().playClickToolDouDou();
    // Each button's tag in the layout must equal a `LANGUAGE_TYPE` number, for instance 2 for
    // English, as the cast checks nothing.
    LanguageManager::getInstance().setCurrentLanguage(static_cast<LANGUAGE_TYPE>(button->tag()));
    ScreenManager::getInstance().changeScene(CURRENTSCENE::Home, true);
    LanguageManager::getInstance().setIsXiuGai(true);
}

} // namespace veltrow
