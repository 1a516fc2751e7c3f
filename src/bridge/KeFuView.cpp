#include "bridge/KeFuView.h"

#include "app/UiLayer.h"
#include "bridge/PermissionSwitch.h"
#include "engine/store/Store.h"
#include "services/ConsentKeys.h"

namespace veltrow {

void KeFuView::onRun() {
    addGrayLayer();
    loadUI("kefu/kefu_shu.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize);
    showPermissionSwitch(ui(), store().getBool(kPermissionWantedKey));
}

bool KeFuView::onTouchBegan(const Touch& touch) {
    if (pickClickNode({"close"}, touch)) {
        return true;
    }
    if (const Node* half = firstHit(ui(), {"btn_agree", "btn_disagree"}, touch.location)) {
        const bool wanted = half->name() == "btn_agree";
        store().setBool(kPermissionWantedKey, wanted);
        showPermissionSwitch(ui(), wanted);
    }
    return true;
}

void KeFuView::onTouchEnded(const Touch&) {
    if (getClickNode()) {
        UiLayer::getInstance().removeSUINode(*this);
    }
}

} // namespace veltrow
