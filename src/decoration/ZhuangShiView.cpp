/*
 * Runs the decoration screen as a chain of steps over five child views, which are built hidden at
 * the start and shown when their step comes. Timers lead from the opening through the entrance and
 * the zooms. The chain waits for the player in three places: for a tap on the smile, and for
 * "next" at each of the two trays. The tooth tray must therefore be done with before the zoom out,
 * and the outfit tray ends in a change of scene.
 */
#include "decoration/ZhuangShiView.h"

#include "app/ButtonLayer.h"
#include "app/DataManager.h"
#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "decoration/ZhuangShiListView.h"
#include "decoration/ZhuangShiRenWuView.h"
#include "decoration/ZhuangShiTool1View.h"
#include "decoration/ZhuangShiTool2View.h"
#include "decoration/ZhuangShiYaChiView.h"
#include "services/HeadManager.h"

namespace veltrow {
namespace {

constexpr float kOpeningSeconds = 1.5f;
/// For the figure's entrance and for each zoom, with a moment to take it in.
constexpr float kMoveSeconds = 1;

void undress() {
    DataManager& picks = DataManager::getInstance();
    picks.setZhuangBanYanJing(0);
    picks.setZhuangBanMaoZi(0);
    picks.setZhuangBanYanSe(0);
    picks.setZhuangBanHuaWen(0);
    picks.setZhuangBanXiaoShiPin(0);
}

template <class View>
View& addHidden(Node& parent) {
    View& view = parent.add<View>();
    view.setVisible(false);
    return view;
}

} // namespace

void ZhuangShiView::onRun() {
    loadUIBg("m_csb/zhuangshi_bj.csb", ALIGNTYPE::Centre, SCALETYPE::Cover);
    // The picks are zeroed before the child views exist, so that nothing built below can start
    // from an earlier choice.
    undress();
    renWuView_ = addHidden<ZhuangShiRenWuView>(*this);
    renWuView_->addZhuangShi();
    yaChiView_ = addHidden<ZhuangShiYaChiView>(*this);
    tool1View_ = addHidden<ZhuangShiTool1View>(*this);
    tool2View_ = addHidden<ZhuangShiTool2View>(*this);
    listView_ = addHidden<ZhuangShiListView>(*this);
    // The smile can be tapped 2.5 seconds after the start at the earliest: 1.5 for the opening and
    // 1 for the entrance.
    changeStepAfter(kOpeningSeconds, GAME_STEP::ZhuangShiWalkIn);
}

void ZhuangShiView::decodeStep() {
    switch (step()) {
    case GAME_STEP::ZhuangShiWalkIn:
        renWuView_->addJin();
        changeStepAfter(kMoveSeconds, GAME_STEP::ZhuangShiTapSmile);
        break;
    case GAME_STEP::ZhuangShiTapSmile:
        // The hint takes its place from the teeth view, which is still hidden here. The tap itself
        // is tested against the figure's smile in `onTouchBegan`.
        HeadManager::getInstance().addJianTouDanGuideHead(yaChiView_->ui().child("ya").childAt(0));
        break;
    case GAME_STEP::ZhuangShiZoomIn:
        BingRenManager::getInstance().playXiaoEffect();
        renWuView_->addFangDa();
        yaChiView_->addFangDa();
        changeStepAfter(kMoveSeconds, GAME_STEP::ZhuangShiTeeth);
        break;
    case GAME_STEP::ZhuangShiTeeth:
        offerTray(*tool1View_, DataManager::getInstance().getIsZhuangShi1());
        break;
    case GAME_STEP::ZhuangShiZoomOut:
        tool1View_->addExitAction(TOOL_COME_ROTAION::Downwards, true);
        renWuView_->addSuoXiao();
        yaChiView_->addSuoXiao();
        // Tray and list are both cleared away, without asking which of them is showing.
        listView_->setListVisible(false);
        changeStepAfter(kMoveSeconds, GAME_STEP::ZhuangShiOutfit);
        break;
    case GAME_STEP::ZhuangShiOutfit:
        offerTray(*tool2View_, DataManager::getInstance().getIsZhuangShi2());
        break;
    default:
        break;
    }
}

// The timer does not check that the step is still the one that started it. In this class nothing
// can overtake it, since touches count only while the smile is awaited and "next" only while a
// tray is offered.
void ZhuangShiView::changeStepAfter(float seconds, GAME_STEP next) {
    after(seconds, [this, next] { changeStep(next); });
}

void ZhuangShiView::offerTray(ZhuangShiToolView& tray, bool isKnown) {
    // The tray that comes in is chosen by the current step, while `tray` serves the hint alone.
    // The two must agree, so call this with the tray that belongs to the step.
    addTray();
    ButtonLayer::getInstance().setNextVisible(true);
    if (!isKnown) {
        tray.addTiShi();
    }
}

void ZhuangShiView::addTray() {
    // In any other step nothing comes in.
    if (step() == GAME_STEP::ZhuangShiTeeth) {
        tool1View_->addComeAction(TOOL_COME_ROTAION::FromBelow, true);
    } else if (step() == GAME_STEP::ZhuangShiOutfit) {
        tool2View_->addComeAction(TOOL_COME_ROTAION::FromBelow, true);
    }
}

void ZhuangShiView::addNext() {
    HeadManager::getInstance().removeClickHead();
    // The button goes before the step changes, and it comes back when the next tray is offered.
    ButtonLayer::getInstance().setNextVisible(false);
    if (step() == GAME_STEP::ZhuangShiTeeth) {
        changeStep(GAME_STEP::ZhuangShiZoomOut);
    } else if (step() == GAME_STEP::ZhuangShiOutfit) {
        ScreenManager::getInstance().changeScene(CURRENTSCENE::ZhanShi);
    }
}

void ZhuangShiView::addList(ZHUANGSHI_TYPE kind) {
    listView_->addList(kind);
}

ZhuangShiRenWuView& ZhuangShiView::getRenWuView() const {
    return *renWuView_;
}

ZhuangShiYaChiView& ZhuangShiView::getYaChiView() const {
    return *yaChiView_;
}

bool ZhuangShiView::onTouchBegan(const Touch& touch) {
    Node& smile = renWuView_->ui().child("xiao");
    const bool isHit =
        step() == GAME_STEP::ZhuangShiTapSmile && getIsClickNode(smile.childAt(0), touch.location);
    // A miss also clears the click node, so an earlier hit cannot be taken for a new one.
    setClickNode(isHit ? &smile : nullptr);
    return isHit;
}

void ZhuangShiView::onTouchEnded(const Touch&) {
    if (getClickNode()) {
        HeadManager::getInstance().removeGuideHead();
        // Leaving the waiting step also makes `onTouchBegan` refuse further taps on the smile.
        changeStep(GAME_STEP::ZhuangShiZoomIn);
    }
}

} // namespace veltrow
