/*
 * Runs the tray through five tools and their pages. decodeStep brings the tray in, turns its pages
 * and points at what is due, and onToolDropBegan turns a touch into the matching tool use, which
 * moves the game on when it is done. Between the brush and the brackets the way forks: the swab
 * page comes up only if the brushing drew blood. Some steps merely tick a tool here, because the
 * game view times what follows.
 */
#include "treatment/zouxing/ZhiLiaoZouXingToolView.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Rubbing.h"
#include "treatment/zouxing/Brace.h"
#include "treatment/zouxing/Cleaning.h"
#include "treatment/zouxing/ZhiLiaoZouXingView.h"

namespace veltrow {
namespace {

constexpr int kBrushPage = 1;
constexpr int kSwabPage = 2;
constexpr int kBracesPage = 3;
constexpr int kWirePage = 4;
constexpr int kPremiumBrushPrice = 500;

// The tick is itself a child node, and its presence is the only record that a bracket shape is
// used up.
bool isTicked(const Node& tool) {
    return tool.find("duigou") != nullptr;
}

} // namespace

// The tray must be loaded first, since the lying brushes are looked up in it. They stay invisible
// until a brush is let go too early.
void ZhiLiaoZouXingToolView::onRun() {
    loadTray("m_csb/zhiliao_zouxing_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
    setOpacityOfAll({tool("yashua1_tuo"), tool("yashua2_tuo")}, OpacityState::kGone);
}

void ZhiLiaoZouXingToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::ZouXingTrayIn:
        comeInFor(GAME_STEP::ZouXingPolish);
        break;
    case GAME_STEP::ZouXingPolish:
        pointAtTools("paoguanggao");
        break;
    case GAME_STEP::ZouXingSparkle:
        tick(tool("paoguanggao"));
        break;
    case GAME_STEP::ZouXingBrushPage:
        turnToPage(kBrushPage, GAME_STEP::ZouXingBrush);
        break;
    case GAME_STEP::ZouXingBrush:
        pointAtTools("yashua");
        break;
    // Brushing has sent the tray out, so it has to come in again, already on the swab page,
    // instead of turning a page.
    case GAME_STEP::ZouXingSwabTrayIn:
        comeInOnPage(kSwabPage, GAME_STEP::ZouXingSwab);
        break;
    case GAME_STEP::ZouXingSwab:
        pointAtTools("mianbang");
        break;
    case GAME_STEP::ZouXingSwabbed:
        tick(tool("mianbang"));
        break;
    case GAME_STEP::ZouXingBracesPage:
        showBracesPage();
        changeStepAfter(kPageSeconds, GAME_STEP::ZouXingFitBraces);
        break;
    case GAME_STEP::ZouXingFitBraces:
        pointAtBrackets();
        break;
    case GAME_STEP::ZouXingWirePage:
        turnToPage(kWirePage, GAME_STEP::ZouXingFixWire);
        break;
    case GAME_STEP::ZouXingFixWire:
        pointAtTools("tiesi");
        break;
    case GAME_STEP::ZouXingEnd:
        tick(tool("tiesi"));
        break;
    default:
        break;
    }
}

// After clean brushing the tray is still out and comes in here. After bleeding it is in already,
// so the page is simply added.
void ZhiLiaoZouXingToolView::showBracesPage() {
    // The toothbrush sent the tray away, and only the swab has brought it back.
    const bool isTrayIn = view().as<ZhiLiaoZouXingView>().isHurt;
    if (!isTrayIn) {
        comeIn();
    }
    addFanYe(kBracesPage, isTrayIn);
}

// The bracket shapes share one name and differ by tag, so they are gone through one by one to
// leave out those already ticked.
void ZhiLiaoZouXingToolView::pointAtBrackets() const {
    for (const Node& each : tools()) {
        if (each.name() == "waixing" && !isTicked(each)) {
            pointAt(each);
        }
    }
}

// The conditions are tried in order, and the first tool that is accepted in its step starts its
// use. False means that the touch starts nothing.
bool ZhiLiaoZouXingToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("paoguanggao", GAME_STEP::ZouXingPolish) ||
        accepts("paoguanggao_ping", GAME_STEP::ZouXingPolish)) {
        return start(touch, Polishing());
    }
    // The price goes with the brush in the tray. A brush that was left lying is accepted without
    // one, so a second try asks for no price.
    if (accepts("yashua", GAME_STEP::ZouXingBrush, {.price = kPremiumBrushPrice}) ||
        accepts("yashua1_tuo", GAME_STEP::ZouXingBrush) || accepts("yashua2_tuo", GAME_STEP::ZouXingBrush)) {
        // The tag of the touched node tells the two brushes apart, in the tray as well as lying.
        return start(touch, Brushing(getClickNode()->tag()));
    }
    if (accepts("mianbang", GAME_STEP::ZouXingSwab)) {
        return wipeBlood(touch);
    }
    // isTouched has to come first, because the next condition dereferences the clicked node. A
    // ticked shape is turned down before accepts is asked.
    if (isTouched("waixing") && !isTicked(*getClickNode()) &&
        accepts("waixing", GAME_STEP::ZouXingFitBraces)) {
        return start(touch, BracketFitting(mouth(), getClickNode()->tag()));
    }
    if (accepts("tiesi", GAME_STEP::ZouXingFixWire)) {
        return start(touch, WireFixing());
    }
    return false;
}

// The patches are the spots that Brushing::bleed faded in. Once they are wiped, the game view
// takes over in the Swabbed step.
bool ZhiLiaoZouXingToolView::wipeBlood(const Touch& touch) {
    return start(touch, Rubbing({.grip = kSwabGrip,
                                 .tip = kSwabHeads,
                                 .patches = mouth().child("xue").children(),
                                 .perMove = Rubbing::kQuickWipe,
                                 .finale = mouth().child("zuizhong"),
                                 .next = GAME_STEP::ZouXingSwabbed}));
}

} // namespace veltrow
