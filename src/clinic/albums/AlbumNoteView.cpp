/*
 * Shows a note over a gray layer and removes it when a touch that picked the close button is
 * released.
 */
#include "clinic/albums/AlbumNoteView.h"

#include "app/UiLayer.h"
#include "engine/widget/Label.h"

namespace veltrow {

void AlbumNoteView::addPage(std::string_view layout) {
    addGrayLayer();
    loadUI(layout, ALIGNTYPE::Centre, SCALETYPE::Fit);
}

void AlbumNoteView::setInfo(std::string_view text) {
    ui().child<Label>("info").setText(text);
}

bool AlbumNoteView::onTouchBegan(const Touch& touch) {
    pickClickNode({"close"}, touch);
    // Accepts touches that miss the button too; getClickNode then decides on release whether to
    // close.
    return true;
}

void AlbumNoteView::onTouchEnded(const Touch&) {
    if (Node* button = getClickNode()) {
        playTapFeedback(*button);
        UiLayer::getInstance().removeSUINode(*this);
    }
}

} // namespace veltrow
