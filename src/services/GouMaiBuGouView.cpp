#include "services/GouMaiBuGouView.h"

#include "app/DataManager.h"
#include "app/UiLayer.h"
#include "bridge/RewardVideoManager.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Label.h"
#include "services/JinBiManager.h"
#include "services/LanguageManager.h"

namespace veltrow {

namespace {

constexpr std::string_view kVideoButton = "kanshipin";
constexpr int kVideoReward = 200;

} // namespace

void GouMaiBuGouView::onRun() {
    addGrayLayer();
    loadUI("m_csb/goumai_bugou.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    ui().child<Label>("info").setText(LanguageManager::getInstance().getInfo("jinbibugou"));

    Sprite& video = ui().child<Sprite>(kVideoButton);
    if (!LanguageManager::getInstance().isChinese()) {
        video.setPicture("m_yingwen/kanshipin.png");
    }
    video.setVisible(!DataManager::getInstance().getIsKanShiPin());
    if (DataManager::getInstance().getIsShouDongGuanBi()) {
        video.setOpacity(0);
    }
}

bool GouMaiBuGouView::onTouchBegan(const Touch& touch) {
    pickClickNode({"close", kVideoButton}, touch);
    return true;
}

void GouMaiBuGouView::onTouchEnded(const Touch&) {
    Node* button = getClickNode();
    if (!button) {
        return;
    }
    playTapFeedback(*button);
    if (button->name() == kVideoButton) {
        RewardVideoManager::getInstance().requestVideo(*this);
    } else {
        UiLayer::getInstance().removeSUINode(*this);
    }
}

bool GouMaiBuGouView::commitsOnRelease(const Touch&) const {
    return isClickNodeNamed(kVideoButton);
}

void GouMaiBuGouView::addShiPinEnd() {
    DataManager::getInstance().setIsKanShiPin(true);
    JinBiManager::getInstance().addJinBi(kVideoReward, &ui().child(kVideoButton));
    UiLayer::getInstance().removeSUINode(*this);
}

} // namespace veltrow
