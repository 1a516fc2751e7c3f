#include "bridge/PingFenView.h"

#include "app/EffectLayer.h"
#include "app/UiLayer.h"
#include "bridge/PingFenManager.h"
#include "bridge/SDKManager.h"
#include "engine/scene/Sprite.h"
#include "services/LanguageManager.h"
#include "services/LocalManager.h"

namespace veltrow {
namespace {

void setGuideHandsVisible(bool visible) {
    for (Node& hand : EffectLayer::getInstance().children("move_head")) {
        hand.setVisible(visible);
    }
}

} // namespace

void PingFenView::onEnter() {
    setGuideHandsVisible(false);
    SUIView::onEnter();
}

void PingFenView::onExit() {
    setGuideHandsVisible(true);
}

void PingFenView::onRun() {
    addGrayLayer();
    loadUI("nt_csb/pingfen.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    if (!LanguageManager::getInstance().isChinese()) {
        ui().child<Sprite>("kuang/biaoti").setPicture("NTPNG/Nc/UI/pingjia/pingjia_6.png");
        ui().child<Sprite>("kuang/queding").setPicture("NTPNG/Nc/UI/pingjia/pingjia_2.png");
        ui().child<Sprite>("kuang/quxiao").setPicture("NTPNG/Nc/UI/pingjia/pingjia_1.png");
    }
}

bool PingFenView::onTouchBegan(const Touch& touch) {
    pickClickNode({"kuang/queding", "kuang/quxiao"}, touch);
    return true;
}

void PingFenView::onTouchEnded(const Touch&) {
    Node* button = getClickNode();
    if (!button) {
        return;
    }
    playTapFeedback(*button);
    if (button->name() == "queding") {
        SDKManager::getInstance().onCommon();
        PingFenManager::getInstance().setIsPingFen(true);
        LocalManager::getInstance().writeLocal_PingFen();
    }
    UiLayer::getInstance().removeSUINode(*this);
}

} // namespace veltrow
