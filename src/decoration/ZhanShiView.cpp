/*
 * Stages the show of the dressed patient. The figure, the teeth, the tray and the list of
 * backgrounds are built first, then timers bring the applause, and after it the tray and "next".
 * The figure and the teeth are separate layouts, found by name and zoomed together while the tray
 * is blocked. The tray and the list call back into this view to zoom, to change the background and
 * to take turns on screen. Going on clears both away and changes the scene when the closing
 * applause is over.
 */
#include "decoration/ZhanShiView.h"

#include "app/ButtonLayer.h"
#include "app/DataManager.h"
#include "app/ScreenManager.h"
#include "bridge/promotion/CaiNiXiHuanView.h"
#include "clinic/BingRenManager.h"
#include "clinic/NodeGroups.h"
#include "decoration/TeethZoom.h"
#include "decoration/ZhanShiToolView.h"
#include "decoration/ZhuangShiListView.h"
#include "decoration/ZhuangShiRenWuView.h"
#include "decoration/ZhuangShiYaChiView.h"
#include "framework/StepEndView.h"
#include "services/ParManager.h"
#include "services/SoundManager.h"

namespace veltrow {
namespace {

constexpr std::string_view kFigureName = "renwu_view";
constexpr std::string_view kTeethName = "yachi_view";
constexpr const char* kApplause = "guzhang.mp3";

constexpr int kFirstBackground = 1;
constexpr float kApplauseDelay = 1.5f;
constexpr float kApplauseSeconds = 3;
constexpr float kSuggestionsDelay = 1.5f;

} // namespace

void ZhanShiView::onRun() {
    loadUIBg("m_csb/zhanshi_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    addPatient();
    addControls();
    // Each show starts on the first background. The pick has to be stored before addBg(), which
    // reads it.
    DataManager::getInstance().setZhuangBanBg(kFirstBackground);
    addBg();
    addAction();
    // The figure starts with bared teeth and pulls back to the smile. This uses the named layouts
    // and the tray, so addPatient() and addControls() must have run.
    addXiao(false);
    after(kSuggestionsDelay, CaiNiXiHuanView::open);
}

void ZhanShiView::addPatient() {
    auto& figure = add<ZhuangShiRenWuView>();
    figure.addZhanShi();
    figure.setName(kFigureName);
    auto& teeth = add<ZhuangShiYaChiView>();
    teeth.addZhanShi();
    teeth.setName(kTeethName);
}

void ZhanShiView::addControls() {
    toolView_ = add<ZhanShiToolView>();
    toolView_->setIsVertical(false);
    toolView_->setVisible(false);
    listView_ = add<ZhuangShiListView>();
    listView_->addList(ZHUANGSHI_TYPE::Background);
    // It waits below the screen, to slide in like every other list.
    listView_->setListVisible(false);
    listView_->setVisible(false);
}

void ZhanShiView::addBg() {
    showOnlyTag(*getUIBgNode(), DataManager::getInstance().getZhuangBanBg());
}

void ZhanShiView::addAction() {
    after(kApplauseDelay, [this] {
        add<StepEndView>();
        SoundManager::getInstance().playEffect(kApplause);
    });
    // Both timers count from this call, so the tray and "next" come after 1.5 + 3 = 4.5 seconds,
    // when the applause has had its time.
    after(kApplauseDelay + kApplauseSeconds, [this] {
        ButtonLayer::getInstance().setNextVisible(true);
        toolView_->addToolAction();
    });
}

void ZhanShiView::addXiao(bool zoomIn) {
    auto& figure = child<ZhuangShiRenWuView>(kFigureName);
    auto& teeth = child<ZhuangShiYaChiView>(kTeethName);
    if (zoomIn) {
        figure.addFangDa();
        teeth.addFangDa();
    } else {
        figure.addSuoXiao();
        teeth.addSuoXiao();
    }
    // The tray takes no taps during the half second of the zoom, so the player cannot reverse it
    // midway.
    toolView_->clearEvent(true);
    // On the tray, so that a tray which leaves meanwhile stays blocked.
    toolView_->after(TeethZoom::kSeconds, [this] { toolView_->clearEvent(false); });
}

void ZhanShiView::addList() {
    listView_->setListVisible(true);
}

void ZhanShiView::addTray() {
    toolView_->addComeAction(TOOL_COME_ROTAION::FromBelow, true);
}

void ZhanShiView::addNext() {
    // "Next" goes first, so that it cannot be tapped again during the three seconds before the
    // scene changes.
    ButtonLayer::getInstance().setNextVisible(false);
    toolView_->addExitAction(TOOL_COME_ROTAION::Downwards, true);
    listView_->setListVisible(false);
    SoundManager::getInstance().playEffect(kApplause);
    for (const char* ribbons :
         {"particle/jieshu/caidai_texture.plist", "particle/jieshu/caidai2_texture.plist"}) {
        ParManager::getInstance()
            .addNodeParticle(ribbons, *getUIBgNode())
            .setPosition(kDesignSize.at({0.5f, 1}));
    }
    after(kApplauseSeconds, [] {
        // The end of the treatment is recorded before the change, so the next scene can already
        // find it.
        BingRenManager::getInstance().setXuanZeBingRenZhiLiaoEnd(true);
        ScreenManager::getInstance().changeScene(CURRENTSCENE::XuanZe);
    });
}

} // namespace veltrow
