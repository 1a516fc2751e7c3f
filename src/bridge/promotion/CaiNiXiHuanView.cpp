/*
 * Shows a box with hot apps drawn at random. Once the hot list is there, a pool of its indexes is
 * made, and each slot takes one draw. The next draw waits until the current icon is in place, so
 * appIndex_ and the one spinner serve a single slot at a time. A touch picks a slot or a button,
 * and its release opens the app, closes the box or opens the more-apps panel.
 */
#include "bridge/promotion/CaiNiXiHuanView.h"

#include "bridge/SDKManager.h"
#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/Panels.h"
#include "framework/TouchPriority.h"

namespace veltrow {
namespace {

constexpr int kPollAction = 1202;
constexpr float kIconPollSeconds = 0.01f;

void setBranchPaused(Node& node, bool paused) {
    node.setPaused(paused);
    for (Node& each : node.children()) {
        setBranchPaused(each, paused);
    }
}

} // namespace

void CaiNiXiHuanView::open() {
    openPanel(create<CaiNiXiHuanView>());
}

void CaiNiXiHuanView::onEnter() {
    setName(kCaiViewName);
    SDKManager::getInstance().hideBanner();
    listenForTouches({TouchPriority::kSuggestionBox});
}

void CaiNiXiHuanView::onExit() {
    releaseBanner(*this);
}

void CaiNiXiHuanView::onRun() {
    addGrayLayer();
    loadUI("apps/app_zhanshi_shu.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize);
    spinner_ = addSpinner(ui(), kFaintSpinner);
    placeOver(*spinner_, slots().childAt(0).child("kuang"));
    hideChildren(slots());
    pollForLists(*this, AppManager::getInstance().isHuoBao(), kPollAction, [this] { getHttp(); });
    slideIn(*this);
}

void CaiNiXiHuanView::getHttp() {
    if (const AppManager& apps = AppManager::getInstance(); apps.isHuoBao()) {
        stopAction(kPollAction);
        // The pool is sized from the list that has arrived, so each index drawn is valid for it.
        pool_ = AppPool(apps.huobaoList().size());
        addIcon();
    }
}

void CaiNiXiHuanView::addIcon() {
    if (iconCount_ >= slots().childCount()) {
        return;
    }
    appIndex_ = pool_.getSuiJiShu();
    // With 2 apps and more slots, the third draw gives kNone, the chain ends and the other slots
    // stay hidden.
    if (appIndex_ != AppPool::kNone) {
        addIcon(slots().childAt(iconCount_++), AppManager::getInstance().huobaoList()[appIndex_]);
    }
}

// The slot and its name show before the icon does. Until it comes, the method calls itself again
// through the timer, with the same appIndex_ and with references to the slot and the list entry,
// which must stay in place.
void CaiNiXiHuanView::addIcon(Node& slot, const APP_TYPE& app) {
    slot.setVisible(true);
    nameCell(slot, slot.child("name"), app, kShortName);
    spinner_->setVisible(!app.icon);
    if (app.icon) {
        addIconSprite(slot.child("kuang"), app);
        addIcon();
    } else {
        placeOver(*spinner_, slot.child("kuang"));
        AppManager::getInstance().addPngHttp3(appIndex_);
        after(kIconPollSeconds, [this, &slot, &app] { addIcon(slot, app); });
    }
}

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch) {
    if (!isTouchOn_) {
        return false;
    }
    setClickNode(firstHit(slots().children(), touch.location));
    if (!getClickNode()) {
        pickClickNode({"bg/btn_more", "bg/btn_close"}, touch);
    }
    return true;
}

bool CaiNiXiHuanView::commitsOnRelease(const Touch&) const {
    const Node* picked = getClickNode();
    return picked && isSlot(*picked);
}

void CaiNiXiHuanView::onTouchEnded(const Touch&) {
    const Node* picked = getClickNode();
    if (!picked) {
        return;
    }
    if (isSlot(*picked)) {
        openAppOf(*picked, AppManager::getInstance().huobaoList());
    } else if (picked->name() == "btn_close") {
        // Touches are refused from here on, as the box is still in the scene while it slides out.
        isTouchOn_ = false;
        run(slideOut(SlideTo::Right));
    } else {
        AppView::open();
    }
}

void CaiNiXiHuanView::game_pause(Node& node) {
    setBranchPaused(node, true);
}

void CaiNiXiHuanView::game_resume(Node& node) {
    setBranchPaused(node, false);
}

} // namespace veltrow
