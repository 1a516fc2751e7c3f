/*
 * Runs a tray that is used in two visits: first a brush is loaded and paints the teeth, and a lamp
 * is placed; later the tray returns for the repair of cracks. `decodeStep` points at the tool that
 * is due or plays a step that runs by itself, and `onToolDropBegan` starts the drag that suits the
 * step. The brush exists twice, as the bare tool and as the loaded one in its bottle, and opacity
 * decides when the loaded one is seen.
 */
#include "treatment/huangya/ZhiLiaoHuangYaToolView.h"

#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/common/CrackRepair.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Placing.h"
#include "treatment/common/Rubbing.h"
#include "treatment/huangya/ZhiLiaoHuangYaView.h"

namespace veltrow {
namespace {

constexpr int kLampPage = 1;
constexpr int kRepairPage = 2;
constexpr int kPremiumLampPrice = 200;

constexpr Tip kBristles{.byWidth = {-0.34f, 0}, .byHeight = {0, -0.35f}};
constexpr Vec2 kDipLift{0, 50};
constexpr float kDipSeconds = 0.2f;

} // namespace

void ZhiLiaoHuangYaToolView::onRun() {
    loadTray("m_csb/zhiliao_huangya_tool.csb");
    // Unseen until the bare brush has been brought to the bottle; `loadBrush` then shows it.
    loadedBrush().setOpacity(OpacityState::kGone);
    ZhiLiaoCaoZuoToolView::onRun();
}

void ZhiLiaoHuangYaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::HuangYaTrayIn:
        comeInFor(GAME_STEP::HuangYaLoadBrush);
        break;
    case GAME_STEP::HuangYaLoadBrush:
        pointAtTools("shuazi");
        break;
    // No tool is accepted in this step, so the player waits until the dipping itself moves the
    // game on to painting.
    case GAME_STEP::HuangYaDip:
        dip();
        break;
    case GAME_STEP::HuangYaPaint:
        pointAtTools("shuazi_ping");
        break;
    // Painting is over: its tool is ticked, and the turn to the lamp's page leads on to the next
    // step.
    case GAME_STEP::HuangYaPainted:
        tick(tool("shuazi_ping"));
        turnToPage(kLampPage, GAME_STEP::HuangYaPlaceLamp);
        break;
    case GAME_STEP::HuangYaPlaceLamp:
        pointAtTools("ziwaideng");
        break;
    // Placing the lamp sent the tray away, so it has to come in afresh, this time on the page for
    // the repair.
    case GAME_STEP::HuangYaRepairTrayIn:
        comeInOnPage(kRepairPage, GAME_STEP::HuangYaRepair);
        break;
    case GAME_STEP::HuangYaRepair:
        pointAtTools("xiufuye");
        break;
    case GAME_STEP::HuangYaRepaired:
        tick(tool("xiufuye"));
        break;
    case GAME_STEP::HuangYaEnd:
        after(kApplauseSeconds, [this] { leave(true); });
        break;
    default:
        break;
    }
}

// Two dips of 0.2 s up and 0.2 s down make 0.8 s of movement, with the sound at the end of each.
// The resting place is read once, before the brush moves, so both dips come back to the same point
// and the brush is in its bottle when painting begins.
void ZhiLiaoHuangYaToolView::dip() {
    Node& brush = loadedBrush();
    brush.setOpacity(OpacityState::kFull);
    const Vec2 rest = brush.position();
    brush.run(sequence(repeat(2, sequence(moveTo(kDipSeconds, rest + kDipLift), moveTo(kDipSeconds, rest),
                                          sound("m_zhenliao/zhanye.mp3"))),
                       call([this] { view().changeStep(GAME_STEP::HuangYaPaint); })));
}

// Tools are matched with the current step by name; a touch that suits none of them returns false
// and starts no drag.
bool ZhiLiaoHuangYaToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("shuazi", GAME_STEP::HuangYaLoadBrush)) {
        return loadBrush(touch);
    }
    if (accepts("shuazi_ping", GAME_STEP::HuangYaPaint)) {
        return paint(touch);
    }
    if (accepts("ziwaideng", GAME_STEP::HuangYaPlaceLamp, {.price = kPremiumLampPrice})) {
        return placeLamp(touch);
    }
    if (accepts("xiufuye", GAME_STEP::HuangYaRepair)) {
        // The repair has its own kind of drag, which is given the group of cracks and the step to
        // enter afterwards.
        return start(touch, CrackRepair(mouth().child("huangya/liewen"), GAME_STEP::HuangYaRepaired));
    }
    return false;
}

bool ZhiLiaoHuangYaToolView::loadBrush(const Touch& touch) {
    // The swap that makes the brush seem loaded: the bare one is used up by the placing, and the
    // one in the bottle appears in its stead.
    const auto standInBottle = [this](Node&, Node&) {
        loadedBrush().setOpacity(OpacityState::kFull);
        burst(loadedBrush());
    };
    // The target is another tool of this tray, the bottle, and not a place in the mouth.
    return start(touch, Placing({.grip = kTiltedLeft,
                                 .tip = kBristles,
                                 .targets = tool("shuazi_ping"),
                                 .keepsRings = true,
                                 .usesToolUp = true,
                                 .onPlaced = standInBottle,
                                 .next = GAME_STEP::HuangYaDip}));
}

bool ZhiLiaoHuangYaToolView::paint(const Touch& touch) {
    // The touch is on the bottle, but `lifted` puts the loaded brush in the hand. Without it
    // `Rubbing` would pick up the touched node, bottle and all. From opacity 0 a patch needs 13
    // moves, under the default hint of rubbing up and down.
    return start(touch, Rubbing({.tip = kBristles,
                                 .lifted = loadedBrush(),
                                 .patches = mouth().child("huangya/tuliao").children(),
                                 .perMove = Rubbing::kPaint,
                                 .finale = mouth().child("zuizhong"),
                                 .next = GAME_STEP::HuangYaPainted}));
}

bool ZhiLiaoHuangYaToolView::placeLamp(const Touch& touch) {
    // The view learns which lamp was chosen from its tag alone, so the lamps in the tray must keep
    // tags that the view knows.
    const auto hang = [this](Node& lamp, Node&) { view().as<ZhiLiaoHuangYaView>().placeLamp(lamp.tag()); };
    return start(touch, Placing({.grip = kTiltedLeft,
                                 .targets = mouth().child("zuizhong"),
                                 .reach = Placing::kMouthReach,
                                 .sendsTrayAway = true,
                                 .onPlaced = hang,
                                 .next = GAME_STEP::HuangYaSwitchOn}));
}

} // namespace veltrow
