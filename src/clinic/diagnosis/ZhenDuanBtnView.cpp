#include "clinic/diagnosis/ZhenDuanBtnView.h"

#include "app/UiLayer.h"
#include "bridge/SDKManager.h"
#include "clinic/albums/JiBingView.h"

namespace veltrow {

void ZhenDuanBtnView::onRun() {
    loadUI("m_csb/zhenduan_btn.csb", ALIGNTYPE::TopRight, SCALETYPE::Fit);
    ReaderManager::preload(JiBingView::kLayout);
    // The banner lifts the whole screen, which would push the button over the top edge.
    const auto lift = static_cast<float>(SDKManager::getInstance().getBannerHeight());
    ui().setY(ui().y() - lift - std::trunc(topInset()));
}

void ZhenDuanBtnView::onTouchEnded(const Touch&) {
    playTapFeedback(ui().child("jibing"));
    UiLayer::getInstance().addSUINode(create<JiBingView>());
}

} // namespace veltrow
