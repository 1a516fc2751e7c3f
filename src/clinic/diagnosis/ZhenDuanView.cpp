/*
 * Shows the patient with a closed mouth and waits for a tap on it. The tap opens the mouth, and
 * after a second the scanner comes down as a popup of its own. The patient and the teeth have to
 * be added before showMouth(), which switches nodes of both.
 */
#include "clinic/diagnosis/ZhenDuanView.h"

#include "app/UiLayer.h"
#include "bridge/SDKManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/diagnosis/ZhenDuanBtnView.h"
#include "clinic/diagnosis/ZhenDuanSaoMiaoView.h"
#include "engine/store/Store.h"
#include "services/ConsentKeys.h"
#include "services/HeadManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kPanelName = "tool_view";

constexpr float kArrowDelay = 1.5f;
constexpr float kPermissionDelay = 0.5f;
constexpr float kScannerDelay = 1;

} // namespace

void ZhenDuanView::onRun() {
    loadUIBg("m_csb/zhenduan_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    loadUI("m_csb/zhenduan.csb", ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
    add<ZhenDuanBtnView>().setName(kPanelName);
    addBingRen();
    addYaChi();
    showMouth(false);
    after(kArrowDelay,
          [this] { HeadManager::getInstance().addJianTouDanGuideHead(bingRenNode->child("dazui/zui")); });
    askForPermissions();
}

void ZhenDuanView::showMouth(bool open) {
    bingRenNode->child("xiaozui").setVisible(!open);
    bingRenNode->child("xiaozui_xiao").setVisible(false);
    bingRenNode->child("dazui").setVisible(open);
    yaChiNode->setVisible(open);
}

void ZhenDuanView::askForPermissions() {
    // A missing "asked" entry counts as no and a missing "wanted" entry as yes, so a fresh
    // installation gets the prompt.
    if (store().getBool(kPermissionAskedKey, false) || !store().getBool(kPermissionWantedKey, true)) {
        return;
    }
    after(kPermissionDelay, [] {
        // Stored when the prompt is due and not when it is scheduled, and without waiting for the
        // answer.
        store().setBool(kPermissionAskedKey, true);
        SDKManager::getInstance().showAuthority();
    });
}

bool ZhenDuanView::onTouchBegan(const Touch& touch) {
    Node& closedMouth = bingRenNode->child("xiaozui");
    // The first child serves as the touch area, but the whole closed mouth becomes the click node.
    setClickNode(getIsClickNode(closedMouth.childAt(0), touch.location) ? &closedMouth : nullptr);
    return getClickNode() != nullptr;
}

void ZhenDuanView::onTouchEnded(const Touch&) {
    SoundManager::getInstance().playClickToolDouDou();
    HeadManager::getInstance().removeGuideHead();
    addZhangZui();
    child<ZhenDuanBtnView>(kPanelName).clearEvent(true);
}

void ZhenDuanView::addZhangZui() {
    BingRenManager::getInstance().playAEffect();
    showMouth(true);
    after(kScannerDelay, [] { UiLayer::getInstance().addSUINode_XiaLuo(create<ZhenDuanSaoMiaoView>()); });
}

} // namespace veltrow
