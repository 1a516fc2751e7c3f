/*
 * Leads the player through the tools of the parasite close-up: decodeStep() turns pages, points at
 * the tool that is due and ticks it off, while onToolDropBegan() turns a drag into the matching
 * tool use. The tool uses carry the step to go to when they finish, which brings control back to
 * decodeStep(). After the drill there are two routes, one with tweezers and filler, the other with
 * forceps and a new tooth. The view chooses between them, and the tray follows the step it is
 * given.
 */
#include "treatment/jishengchong/ZhiLiaoJiShengChongDaToolView.h"

#include "treatment/common/Extraction.h"
#include "treatment/common/Rubbing.h"
#include "treatment/common/Tweezers.h"
#include "treatment/jishengchong/ZhiLiaoJiShengChongDaView.h"

namespace veltrow {
namespace {

// No page is listed for the drill, because the tray never has to turn to reach it.
constexpr int kTweezersPage = 1;
constexpr int kFillerPage = 2;
constexpr int kForcepsPage = 3;
constexpr int kPremiumDrillPrice = 100;
constexpr float kTweezersScale = 0.8f;

} // namespace

void ZhiLiaoJiShengChongDaToolView::onRun() {
    loadTray("m_csb/zhiliao_jishengchong_da_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
}

void ZhiLiaoJiShengChongDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::JiShengChongCloseUpTrayIn:
        comeInFor(GAME_STEP::JiShengChongPlaceDrill);
        break;
    case GAME_STEP::JiShengChongPlaceDrill:
        pointAtTools("damoqi");
        break;
    case GAME_STEP::JiShengChongDrill:
        // There are two drills under one name, so the tag held by the view tells which one to
        // tick.
        tick(tool("damoqi", view().as<ZhiLiaoJiShengChongDaView>().gongJuTag()));
        break;
    case GAME_STEP::JiShengChongDrillOut:
        // No follow-up step is given here, since the view's stopDrilling() holds both possible
        // next steps.
        comeIn();
        break;
    case GAME_STEP::JiShengChongParasiteOut:
        turnToPage(kTweezersPage, GAME_STEP::JiShengChongCatch);
        break;
    case GAME_STEP::JiShengChongCatch:
        pointAtTools("niezi");
        break;
    case GAME_STEP::JiShengChongFillerPage:
        // The tweezers are ticked before the page that shows them is turned away.
        tick(tool("niezi"));
        turnToPage(kFillerPage, GAME_STEP::JiShengChongFill);
        break;
    case GAME_STEP::JiShengChongFill:
        pointAtTools("tianchong");
        break;
    case GAME_STEP::JiShengChongFilled:
        tick(tool("tianchong"));
        break;
    case GAME_STEP::JiShengChongForcepsPage:
        turnToPage(kForcepsPage, GAME_STEP::JiShengChongPlaceForceps);
        break;
    case GAME_STEP::JiShengChongPlaceForceps:
        pointAtTools("qianzi");
        break;
    case GAME_STEP::JiShengChongToothOut:
        returnForceps(*this);
        break;
    case GAME_STEP::JiShengChongNewTooth:
        pointAtTools("yachi");
        break;
    case GAME_STEP::JiShengChongNewToothIn:
        tick(tool("yachi"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoJiShengChongDaToolView::onToolDropBegan(const Touch& touch) {
    // Each tool is tied to one step, so a drag made out of turn falls through to the final false.
    if (accepts("damoqi", GAME_STEP::JiShengChongPlaceDrill, {.price = kPremiumDrillPrice})) {
        return start(touch,
                     view().as<ZhiLiaoJiShengChongDaView>().drillOnTooth(GAME_STEP::JiShengChongDrill));
    }
    if (accepts("niezi", GAME_STEP::JiShengChongCatch)) {
        return catchParasite(touch);
    }
    if (accepts("tianchong", GAME_STEP::JiShengChongFill)) {
        return fill(touch);
    }
    if (accepts("qianzi", GAME_STEP::JiShengChongPlaceForceps)) {
        // Ends in JiShengChongRock, where the view takes over and lets the player rock the tooth
        // loose.
        return start(touch, Placing(forcepsOnTooth(sceneUI(), {sceneUI().child("yachi/heise")},
                                                   GAME_STEP::JiShengChongRock)));
    }
    if (accepts("yachi", GAME_STEP::JiShengChongNewTooth)) {
        return start(touch, placeNewTooth(sceneUI(), GAME_STEP::JiShengChongNewToothIn));
    }
    return false;
}

// The parasite node itself is the piece to pick up, not its children, so this is one catch before
// the filler page.
bool ZhiLiaoJiShengChongDaToolView::catchParasite(const Touch& touch) {
    return start(touch, Tweezers({.scale = kTweezersScale,
                                  .pieces = sceneUI().child("jishengchong"),
                                  .pickSound = "m_zhenliao/chongzijiao.mp3",
                                  .isDishHeard = true,
                                  .next = GAME_STEP::JiShengChongFillerPage}));
}

// Ends in JiShengChongFilled, on which the view shrinks the progress gauge and closes the
// close-up.
bool ZhiLiaoJiShengChongDaToolView::fill(const Touch& touch) {
    return start(touch, Rubbing(fillerOn(sceneUI().child("tianchong"), GAME_STEP::JiShengChongFilled)));
}

} // namespace veltrow
