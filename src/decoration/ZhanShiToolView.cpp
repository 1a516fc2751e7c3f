/*
 * Runs the button tray of the show screen: it prepares the buttons, pops them in and passes a tap
 * on to the button bar or to the parent. The parent has to be a ZhanShiView, because the
 * background and zoom buttons cast to it. The two zoom buttons take turns, each tap hiding the one
 * tapped and showing its opposite.
 */
#include "decoration/ZhanShiToolView.h"

#include "app/ButtonLayer.h"
#include "decoration/ZhanShiView.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kButtons = "tool/tool1";
constexpr std::string_view kZoomIn = "ziya";
constexpr std::string_view kZoomOut = "xiao";
constexpr int kBehindButton = -1;
constexpr float kPopSeconds = 0.3f;

} // namespace

void ZhanShiToolView::onRun() {
    const Node& buttons =
        loadUI("m_csb/zhanshi_tool.csb", ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth).child(kButtons);
    // The show screen starts by zooming out, so zooming in is the only move to offer at first.
    buttons.child(kZoomOut).setVisible(false);
    Node& glow = buttons.child("changjing/guang");
    glow.setZ(kBehindButton);
    EffectManager::getInstance().addXuanZhuan(glow);
}

void ZhanShiToolView::addToolAction() {
    setVisible(true);
    for (Node& button : ui().child(kButtons).children()) {
        // The hidden zoom button is passed over and keeps its scale for when it is shown later.
        if (button.isVisible()) {
            // The layout's scale is read before it is set to 0, because the pop has to end on it.
            // The button with tag 1 starts at once, the one with tag 3 after 2 * 0.3 = 0.6
            // seconds.
            const float scale = button.scale().x;
            button.setScale(0);
            button.run(sequence(delay(static_cast<float>(button.tag() - 1) * kPopSeconds),
                                call([] { SoundManager::getInstance().playClickToolDouDou(); }),
                                scaleTo(kPopSeconds, scale)));
        }
    }
}

void ZhanShiToolView::onToolClick(const Touch&) {
    SoundManager::getInstance().playClickToolDouDou();
    const std::string& button = getClickNode()->name();
    if (button == "paizhao") {
        onToolClickJump();
        takePhoto();
    } else if (button == "changjing") {
        onToolClickJump();
        addExitAction(TOOL_COME_ROTAION::Downwards, true);
        parent()->as<ZhanShiView>().addList();
    } else if (button == kZoomIn || button == kZoomOut) {
        zoom(button == kZoomIn);
    }
}

void ZhanShiToolView::takePhoto() {
    // The panel takes its snapshot at once, so the tray is gone from the photo but never from the screen.
    setVisible(false);
    ButtonLayer::getInstance().onSave();
    setVisible(true);
}

void ZhanShiToolView::zoom(bool in) {
    Node& opposite = ui().child(kButtons).child(in ? kZoomOut : kZoomIn);
    EffectManager::getInstance().playToFlatToInit(opposite);
    opposite.setVisible(true);
    getClickNode()->setVisible(false);
    parent()->as<ZhanShiView>().addXiao(in);
}

} // namespace veltrow
