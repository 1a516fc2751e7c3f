/*
 * Gives the video dialogs their layout, text and buttons. A touch picks a button when it begins
 * and acts on it when it ends: the watch button passes the dialog to RewardVideoManager as the
 * receiver, the other closes it. onTouchEnded doesn't close the dialog after a request; that is
 * left to a subclass's addShiPinEnd.
 */
#include "dormant/offers/KanShiPinView.h"

#include "app/DataManager.h"
#include "app/UiLayer.h"
#include "bridge/RewardVideoManager.h"
#include "engine/widget/Label.h"

namespace veltrow {
namespace {

constexpr std::string_view kWatch = "kan";

} // namespace

void KanShiPinView::loadOffer(std::string_view layout) {
    addGrayLayer();
    loadUI(layout, ALIGNTYPE::Centre, SCALETYPE::Fit);
    if (DataManager::getInstance().getIsShouDongGuanBi()) {
        ui().child(kWatch).setOpacity(0);
    }
}

void KanShiPinView::setInfo(std::string_view text) {
    ui().child<Label>("info").setText(text);
}

void KanShiPinView::close() {
    UiLayer::getInstance().removeSUINode(*this);
}

// Has to name the same button as the requestVideo branch in onTouchEnded.
bool KanShiPinView::commitsOnRelease(const Touch&) const {
    return isClickNodeNamed(kWatch);
}

bool KanShiPinView::onTouchBegan(const Touch& touch) {
    pickClickNode({"close", kWatch}, touch);
    return true;
}

void KanShiPinView::onTouchEnded(const Touch&) {
    Node* button = getClickNode();
    if (!button) {
        return;
    }
    playTapFeedback(*button);
    if (button->name() == kWatch) {
        RewardVideoManager::getInstance().requestVideo(*this);
    } else {
        close();
    }
}

} // namespace veltrow
