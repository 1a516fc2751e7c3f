#include "services/GouMaiView.h"

#include "app/UiLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/NumberLabel.h"
#include "services/GouMaiBuGouView.h"
#include "services/JinBiManager.h"
#include "services/LanguageManager.h"

namespace veltrow {

void GouMaiView::onRun() {
    addGrayLayer();
    loadUI("m_csb/goumai.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    if (!LanguageManager::getInstance().isChinese()) {
        ui().child<Sprite>("goumai").setPicture("m_yingwen/queren.png");
        ui().child<Sprite>("quxiao").setPicture("m_yingwen/quxiao.png");
    }
}

void GouMaiView::addJiaGe(int price, Node* target, std::function<void()> onPurchase) {
    price_ = price;
    target_ = target;
    onPurchase_ = std::move(onPurchase);
    ui().child<NumberLabel>("jiage").setNumber(price);
}

bool GouMaiView::onTouchBegan(const Touch& touch) {
    pickClickNode({"quxiao", "goumai", "close"}, touch);
    return true;
}

void GouMaiView::onTouchEnded(const Touch&) {
    Node* button = getClickNode();
    if (!button) {
        return;
    }
    playTapFeedback(*button);
    if (button->name() == "goumai") {
        buy(*button);
    }
    UiLayer::getInstance().removeSUINode(*this);
}

void GouMaiView::buy(Node& button) {
    JinBiManager& purse = JinBiManager::getInstance();
    if (purse.getJinBi() < price_) {
        UiLayer::getInstance().addSUINode(create<GouMaiBuGouView>());
        return;
    }
    purse.xiaoFeiJinBi(price_, target_ ? target_.get() : &button);
    if (onPurchase_) {
        onPurchase_();
    }
}

} // namespace veltrow
