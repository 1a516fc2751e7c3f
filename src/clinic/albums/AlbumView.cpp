/*
 * Sets up an album's page and closes the album from its button, while the list handles the
 * scrolling touches.
 */
#include "clinic/albums/AlbumView.h"

#include "app/UiLayer.h"
#include "services/LanguageManager.h"

namespace veltrow {

void AlbumView::addPage(std::string_view layout, std::string_view title, std::string_view englishTitle) {
    addGrayLayer();
    loadUI(layout, ALIGNTYPE::Centre, SCALETYPE::Fit);
    if (!LanguageManager::getInstance().isChinese()) {
        ui().child<Sprite>(title).setPicture(englishTitle);
    }
}

bool AlbumView::onTouchBegan(const Touch& touch) {
    // The button is tried first, and a hit there ends the expression, so the list does not see
    // that touch begin.
    return pickClickNode({"close"}, touch) || ListSUIView::onTouchBegan(touch);
}

void AlbumView::onTouchEnded(const Touch& touch) {
    if (Node* button = getClickNode()) {
        playTapFeedback(*button);
        UiLayer::getInstance().removeSUINode(*this);
    }
    ListSUIView::onTouchEnded(touch);
}

} // namespace veltrow
