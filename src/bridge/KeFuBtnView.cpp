#include "bridge/KeFuBtnView.h"

#include "app/UiLayer.h"
#include "bridge/KeFuView.h"

namespace veltrow {

void KeFuBtnView::onRun() {
    loadUI("kefu/kefu_shu_btn.csb", ALIGNTYPE::TopLeft, SCALETYPE::Fit, kPanelDesignSize);
    ui().child("kefu").setScale(1);
}

bool KeFuBtnView::onTouchBegan(const Touch& touch) {
    return pickClickNode({"kefu"}, touch);
}

void KeFuBtnView::onTouchEnded(const Touch&) {
    if (Node* button = getClickNode()) {
        playTapFeedback(*button);
        UiLayer::getInstance().addSUINode(create<KeFuView>());
    }
}

} // namespace veltrow
