/*
 * Claims every touch, so nothing below the popup gets it, but passes moves and releases to the
 * list only if the list accepted the touch's beginning. A refused touch may already have closed
 * the list.
 */
#include "framework/ListSUIView.h"

#include "framework/SUIManager.h"
#include "framework/TouchPriority.h"

namespace veltrow {

void ListSUIView::onEnter() {
    listenForTouches({SUIManager::getInstance().takePriority(TouchPriority::kFirstPopup)});
}

bool ListSUIView::onTouchBegan(const Touch& touch) {
    accepted_ = ListView::onTouchBegan(touch);
    return true;
}

void ListSUIView::onTouchMoved(const Touch& touch) {
    if (accepted_) {
        ListView::onTouchMoved(touch);
    }
}

void ListSUIView::onTouchEnded(const Touch& touch) {
    if (accepted_) {
        ListView::onTouchEnded(touch);
    }
}

} // namespace veltrow
