/*
 * Runs the caries close-up's tray, which serves two courses of treatment. After the drilling,
 * either the filler page or the forceps page is turned to, and the forceps course goes on to a new
 * tooth. decodeStep shows which tool is due, while onToolDropBegan accepts a tool only in its own
 * step and hands its use the step that comes next. The view lays the drill on the tooth, so the
 * tray has to ask it which drill was used.
 */
#include "treatment/quchi/ZhiLiaoQuChiDaToolView.h"

#include "treatment/common/Extraction.h"
#include "treatment/common/Rubbing.h"
#include "treatment/quchi/ZhiLiaoQuChiDaView.h"

namespace veltrow {
namespace {

constexpr int kFillerPage = 1;
constexpr int kForcepsPage = 2;
constexpr int kPremiumDrillPrice = 400;

} // namespace

void ZhiLiaoQuChiDaToolView::onRun() {
    loadTray("m_csb/zhiliao_quchi_da_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
}

void ZhiLiaoQuChiDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QuChiCloseUpTrayIn:
        comeInFor(GAME_STEP::QuChiPlaceDrill);
        break;
    case GAME_STEP::QuChiPlaceDrill:
        pointAtTools("damoqi");
        break;
    // The tray stays away while the tooth is being drilled and comes back at QuChiDrillOut.
    case GAME_STEP::QuChiDrill:
        leave(true);
        break;
    case GAME_STEP::QuChiDrillOut:
        comeIn();
        // There are two drills under one name; the view's gongJuTag tells which of them to tick.
        tick(tool("damoqi", view().as<ZhiLiaoQuChiDaView>().gongJuTag()));
        break;
    case GAME_STEP::QuChiFillerPage:
        turnToPage(kFillerPage, GAME_STEP::QuChiFill);
        break;
    case GAME_STEP::QuChiFill:
        pointAtTools("tianchong");
        break;
    case GAME_STEP::QuChiFilled:
        tick(tool("tianchong"));
        break;
    case GAME_STEP::QuChiForcepsPage:
        turnToPage(kForcepsPage, GAME_STEP::QuChiPlaceForceps);
        break;
    case GAME_STEP::QuChiPlaceForceps:
        pointAtTools("qianzi");
        break;
    case GAME_STEP::QuChiToothOut:
        returnForceps(*this);
        break;
    case GAME_STEP::QuChiNewTooth:
        pointAtTools("yachi");
        break;
    case GAME_STEP::QuChiNewToothIn:
        tick(tool("yachi"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoQuChiDaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("damoqi", GAME_STEP::QuChiPlaceDrill, {.price = kPremiumDrillPrice})) {
        return start(touch, view().as<ZhiLiaoQuChiDaView>().drillOnTooth(GAME_STEP::QuChiDrill));
    }
    if (accepts("tianchong", GAME_STEP::QuChiFill)) {
        return fill(touch);
    }
    // The forceps are only placed here. QuChiRock, the step that follows, is played by the view,
    // and the tray has no case for it.
    if (accepts("qianzi", GAME_STEP::QuChiPlaceForceps)) {
        return start(touch, Placing(forcepsOnTooth(sceneUI(), {sceneUI().child("yachi/heise")},
                                                   GAME_STEP::QuChiRock)));
    }
    if (accepts("yachi", GAME_STEP::QuChiNewTooth)) {
        return start(touch, placeNewTooth(sceneUI(), GAME_STEP::QuChiNewToothIn));
    }
    return false;
}

// Starts from the common filler plan and changes it for this scene: no rings, and a sideways
// rubbing hint shown at the tooth. The plan must be complete before it is moved into Rubbing.
bool ZhiLiaoQuChiDaToolView::fill(const Touch& touch) {
    Rubbing::Plan plan = fillerOn(sceneUI().child("tianchong"), GAME_STEP::QuChiFilled);
    plan.hasRings = false;
    plan.hint = &hintRubSideways;
    plan.hintAt = sceneUI().child("yachi");
    return start(touch, Rubbing(std::move(plan)));
}

} // namespace veltrow
