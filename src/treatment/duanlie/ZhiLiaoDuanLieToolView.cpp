/*
 * Runs the tray through the treatment of broken teeth. For each step `decodeStep` points at the
 * tool that is due, and `onToolDropBegan` lets that tool alone start a drag, described by a plan
 * that mostly names the step to follow. Grinder and pen share the first page, filler and lamp the
 * second. The steps between placing the lamp and the end belong to the view.
 */
#include "treatment/duanlie/ZhiLiaoDuanLieToolView.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Placing.h"
#include "treatment/common/Rubbing.h"
#include "treatment/duanlie/DotJoining.h"

namespace veltrow {
namespace {

constexpr int kFillerPage = 1;
constexpr ToolTerms kGrinderTerms{.restRotation = -36.6f};
constexpr ToolTerms kPenTerms{.restRotation = -14.8f};

constexpr Grip kGrinderGrip{.picture = "m_zhenliao/gongju_gai/s_myq_6.png", .scale = 0.6f};
constexpr Tip kGrindstone{.byWidth = {-0.5f, 0}, .byHeight = {0, 0.2f}};
constexpr Grip kLampGrip{.scale = 1};

} // namespace

void ZhiLiaoDuanLieToolView::onRun() {
    loadTray("m_csb/zhiliao_duanlie_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
}

// The view passes its steps on to here, and a failed drag enters the current one again, so a case
// must bear being run more than once. Pen and lamp are ticked here; grinder and filler are ticked
// by the view as it enters the step after them.
void ZhiLiaoDuanLieToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::DuanLieTrayIn:
        comeInFor(GAME_STEP::DuanLieGrind);
        break;
    case GAME_STEP::DuanLieGrind:
        pointAtTools("damoqi");
        break;
    case GAME_STEP::DuanLieJoinDots:
        pointAtTools("bi");
        break;
    // A step without a tool: it closes the pen's work and leads on to filling with the turn of the
    // page.
    case GAME_STEP::DuanLieFillerPage:
        tick(tool("bi"));
        turnToPage(kFillerPage, GAME_STEP::DuanLieFill);
        break;
    case GAME_STEP::DuanLieFill:
        pointAtTools("tianchong");
        break;
    case GAME_STEP::DuanLiePlaceLamp:
        pointAtTools("deng");
        break;
    case GAME_STEP::DuanLieEnd:
        tick(tool("deng"));
        break;
    // The view's own steps, such as bringing in the lamp and switching it on, ask nothing of the
    // tray.
    default:
        break;
    }
}

// A tool is bound to its step, so touching any other one falls through to false and starts no
// drag.
bool ZhiLiaoDuanLieToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("damoqi", GAME_STEP::DuanLieGrind, kGrinderTerms)) {
        return grind(touch);
    }
    if (accepts("bi", GAME_STEP::DuanLieJoinDots, kPenTerms)) {
        return start(touch, DotJoining());
    }
    if (accepts("tianchong", GAME_STEP::DuanLieFill)) {
        return fill(touch);
    }
    if (accepts("deng", GAME_STEP::DuanLiePlaceLamp)) {
        return placeLamp(touch);
    }
    return false;
}

bool ZhiLiaoDuanLieToolView::grind(const Touch& touch) {
    // The ground surface appears as the broken edge with the same tag disappears: a patch at 60
    // leaves its edge at 195, and one at 255 leaves it at 0. The two groups must therefore agree
    // in their tags. The lambda may hold the tray's pointer because the tray owns the drag that
    // calls it.
    const auto wearEdgeAway = [this](Node& patch) {
        setOpacityOfAll(withTag(mouth().child("duanlie/duanlie").children(), patch.tag()),
                        OpacityState::kFull - patch.opacity());
    };
    // From opacity 0 a patch takes 13 moves at 20 each. The sound loops while the grinder is held,
    // and the closing burst plays on the mouth's own node instead of the first patch.
    return start(touch, Rubbing({.grip = kGrinderGrip,
                                 .tip = kGrindstone,
                                 .patches = mouth().child("duanlie/damo").children(),
                                 .perMove = Rubbing::kPaint,
                                 .hint = &hintRubSideways,
                                 .loop = "m_zhenliao/damo.mp3",
                                 .onRubbed = wearEdgeAway,
                                 .finale = mouth().child("zuizhong"),
                                 .next = GAME_STEP::DuanLieJoinDots}));
}

bool ZhiLiaoDuanLieToolView::fill(const Touch& touch) {
    // Takes the faster painting step and not `kFill`: 13 moves for a patch that starts at 0, where
    // steps of 6 would take 43.
    return start(touch, Rubbing({.grip = kFillerGrip,
                                 .tip = kFillerNozzle,
                                 .patches = mouth().child("duanlie/tianchong").children(),
                                 .perMove = Rubbing::kPaint,
                                 .hint = &hintRubSideways,
                                 .finale = mouth().child("zuizhong"),
                                 .next = GAME_STEP::DuanLiePlaceLamp}));
}

bool ZhiLiaoDuanLieToolView::placeLamp(const Touch& touch) {
    // The plan names no next step because this callback changes it. It needs neither of the nodes,
    // since the view brings in a lamp of its own.
    const auto bringIn = [this](Node&, Node&) { view().changeStep(GAME_STEP::DuanLieLampIn); };
    return start(touch, Placing({.grip = kLampGrip,
                                 .targets = mouth().child("zuizhong"),
                                 .reach = Placing::kMouthReach,
                                 .sendsTrayAway = true,
                                 .onPlaced = bringIn}));
}

} // namespace veltrow
