/*
 * Asks for consent on two panels of one layout, the terms and a permission panel, and then leaves
 * for the logo scene. A touch is tried on the buttons of the terms first, and one that hits none
 * of them goes on to the permission panel. Agreeing stores its flags before the scene changes;
 * declining and the two links are passed to SDKManager. The permission choice has no field of its
 * own: it is read back from the visibility of a switch button.
 */
#include "bridge/YinSiView.h"

#include "app/ButtonLayer.h"
#include "app/ScreenManager.h"
#include "bridge/PermissionSwitch.h"
#include "bridge/SDKManager.h"
#include "engine/action/Actions.h"
#include "engine/store/Store.h"
#include "services/ConsentKeys.h"
#include "services/SoundManager.h"

namespace veltrow {

namespace {

constexpr std::string_view kTerms = "di";
constexpr std::string_view kPermissionPanel = "quanxian_root";
constexpr const char* kLeaveSound = "yinsizhengce_res/tanjinkuang.mp3";
constexpr float kPromptDelay = 0.2f;
constexpr float kLeaveDelay = 0.3f;

/// Replaces this view. The button bar stays hidden over the logo.
void goToLogo() {
    ScreenManager::getInstance().changeScene(CURRENTSCENE::Logo, false);
}

void askForPermissions() {
    store().setBool(kPermissionWantedKey, true);
    SDKManager::getInstance().showAuthority();
}

} // namespace

void YinSiView::onRun() {
    SoundManager::getInstance().playEffect("yinsizhengce_res/tanchukuang.mp3");
    loadUI("yinsizhengce_res/yinsi_view_shu.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize);
    // Both panels go to the window's centre, converted into the layout's own units because the
    // layout is fitted to the screen.
    for (const std::string_view page : {kTerms, kPermissionPanel}) {
        ui().child(page).setPosition(ui().fromWorld(windowSize().centre()));
    }
    ButtonLayer::getInstance().setVisible(false);
    ui().child(kPermissionPanel).setVisible(false);
    showPermissionSwitch(ui().child(kPermissionPanel), true);
}

bool YinSiView::onTouchBegan(const Touch& touch) {
    // A name added here needs a branch of its own below, because the last `else` takes whatever is
    // left as the children's policy link.
    const Node* button = firstHit(
        ui().child(kTerms), {"agree", "disagree", "yinsi_lianjie", "yinsi_ertong_lianjie"}, touch.location);
    if (!button) {
        touchPermissionPanel(touch);
        return true;
    }
    SoundManager::getInstance().playClickToolDouDou();
    if (button->name() == "agree") {
        agree();
    } else if (button->name() == "disagree") {
        SDKManager::getInstance().onExit();
    } else if (button->name() == "yinsi_lianjie") {
        SDKManager::getInstance().onYinSiZhengCe();
    } else {
        SDKManager::getInstance().onYinSiZhengCeErTong();
    }
    return true;
}

void YinSiView::agree() {
    store().setBool(kConsentKey, true);
    store().setBool(kPermissionWantedKey, true);
    SoundManager::getInstance().playEffect(kLeaveSound);
    ui().child(kTerms).setVisible(false);
    run(call(goToLogo));
}

void YinSiView::touchPermissionPanel(const Touch& touch) {
    const Node* button =
        firstHit(ui().child(kPermissionPanel), {"btn_agree", "btn_disagree", "btn_ok"}, touch.location);
    if (!button) {
        return;
    }
    if (button->name() == "btn_ok") {
        confirmPermission();
    } else {
        SoundManager::getInstance().playClickToolDouDou();
        showPermissionSwitch(ui().child(kPermissionPanel), button->name() == "btn_agree");
    }
}

void YinSiView::confirmPermission() {
    SoundManager::getInstance().playEffect(kLeaveSound);
    Node& panel = ui().child(kPermissionPanel);
    panel.setVisible(false);
    // The switch itself holds the choice: while `btn_disagree` shows, permissions are wanted.
    if (panel.child("btn_disagree").isVisible()) {
        // The prompt comes 0.2 s after the panel is hidden and the logo 0.3 s later, 0.5 s in all.
        // The sequence does not look at the player's answer.
        panel.run(sequence(delay(kPromptDelay), call(askForPermissions), delay(kLeaveDelay), call(goToLogo)));
    } else {
        goToLogo();
    }
}

} // namespace veltrow
