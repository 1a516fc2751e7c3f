/*
 * Shows the patient's figure with the picked hat and glasses, and switches it between a smiling
 * face and one with bared teeth. Zooming in hides the outfit and enlarges the bared face, and
 * zooming out brings the outfit and the smile back at the end. The moves come from TeethZoom,
 * which keeps them in step with the teeth's layout.
 */
#include "decoration/ZhuangShiRenWuView.h"

#include "clinic/BingRenManager.h"
#include "decoration/SaveFaceManager.h"
#include "decoration/TeethZoom.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kSmiling = "xiao";
constexpr std::string_view kBared = "ziya";
constexpr float kSlideSeconds = 0.5f;

} // namespace

void ZhuangShiRenWuView::onRun() {
    const int patient = BingRenManager::getInstance().getXuanZeBingRen();
    // Each patient has a layout of its own, such as "zhuangshi_renwu2.csb" for number 2.
    loadUI("m_csb/zhuangshi_renwu" + std::to_string(patient) + ".csb", ALIGNTYPE::BottomCentre,
           SCALETYPE::FullWidth);
    SaveFaceManager::getInstance().addZhuangBanYanJing(*this, false);
    SaveFaceManager::getInstance().addZhuangBanMaoZi(*this, false);
    EffectManager::getInstance().addZhaYan(ui().child("ziya/yanpi"));
    // The smiling face need not have eyelids of its own, unlike the bared one, where child()
    // expects them.
    if (Node* eyelids = ui().find("xiao/yanpi")) {
        EffectManager::getInstance().addZhaYan(*eyelids);
    }
}

void ZhuangShiRenWuView::showBaredTeeth(bool bared) {
    ui().child(kSmiling).setVisible(!bared);
    ui().child(kBared).setVisible(bared);
}

void ZhuangShiRenWuView::showOutfit(bool shown) {
    for (const char* layer : {"maozihou", "maoziqian1", "maoziqian2", "yanjing"}) {
        ui().child(layer).setVisible(shown);
    }
}

void ZhuangShiRenWuView::addZhanShi() {
    if (BingRenId::isPerson(BingRenManager::getInstance().getXuanZeBingRen())) {
        ui().child(kSmiling).childAt(0).setVisible(false);
        ui().child(kBared).childAt(0).setVisible(false);
    }
    showBaredTeeth(true);
}

void ZhuangShiRenWuView::addFangDa() {
    showOutfit(false);
    showBaredTeeth(true);
    TeethZoom::zoomIn(ui().child(kBared));
}

void ZhuangShiRenWuView::addSuoXiao() {
    // The swap waits for the end of the move. Only there does the shrunken bared face line up with
    // the smiling one that replaces it.
    TeethZoom::zoomOut(ui().child(kBared), [this] {
        showOutfit(true);
        showBaredTeeth(false);
    });
}

void ZhuangShiRenWuView::addJin() {
    SoundManager::getInstance().playAddTool();
    setVisible(true);
    // The figure starts one window width to the left and slides to the origin.
    setX(-windowSize().width);
    run(moveTo(kSlideSeconds, {}));
}

} // namespace veltrow
