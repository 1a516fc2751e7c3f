/*
 * Steers the calculus tray through the dissolving liquids, the water gun with suction, and the
 * repair liquid. Each step either moves the tray or points at one tool, and onToolDropBegan
 * accepts that tool in that step alone. The tray is away while the patient gargles, which is
 * played by the view, and comes back for the rinse. The view is told which liquid was chosen
 * through placeLiquid, and this tray asks it for the tag again when ticking the bottle off.
 */
#include "treatment/yajieshi/ZhiLiaoYaJieShiToolView.h"

#include "clinic/OpacityState.h"
#include "treatment/common/CrackRepair.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Placing.h"
#include "treatment/common/Rinse.h"
#include "treatment/yajieshi/ZhiLiaoYaJieShiView.h"

namespace veltrow {
namespace {

constexpr int kRinsePage = 1;
constexpr int kRepairPage = 2;
constexpr int kPremiumLiquidPrice = 500;

} // namespace

void ZhiLiaoYaJieShiToolView::onRun() {
    loadTray("m_csb/zhiliao_yajieshi_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
    tool("shuiqiang_tuo").setOpacity(OpacityState::kGone);
}

void ZhiLiaoYaJieShiToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaJieShiTrayIn:
        comeInFor(GAME_STEP::YaJieShiPlaceLiquid);
        break;
    case GAME_STEP::YaJieShiPlaceLiquid:
        pointAtTools("rongjieye");
        break;
    case GAME_STEP::YaJieShiSpray:
        // The plan in placeLiquid does not set sendsTrayAway, as the plaque tray's does for its
        // scaler, so the tray is sent off here.
        leave(true);
        break;
    case GAME_STEP::YaJieShiRinseTrayIn:
        comeIn();
        // Two bottles share the name, so the tag from the view picks the one that was used.
        tick(tool("rongjieye", view().as<ZhiLiaoYaJieShiView>().liquidTag()));
        turnToPage(kRinsePage, GAME_STEP::YaJieShiFillWater);
        break;
    case GAME_STEP::YaJieShiFillWater:
        pointAtWaterGun(*this);
        break;
    // No next step is set here, unlike in the plaque tray: the view changes to
    // YaJieShiPlaceSuction after kTrayInSeconds. Setting it here too would advance the step twice.
    case GAME_STEP::YaJieShiWaterFull:
        comeIn();
        tick(tool("shuiqiang"));
        break;
    case GAME_STEP::YaJieShiPlaceSuction:
        pointAtTools("xishuiqi");
        break;
    case GAME_STEP::YaJieShiSuck:
        leave(true);
        tick(tool("xishuiqi"));
        break;
    case GAME_STEP::YaJieShiRepairPage:
        // The view brings the tray in just before it sets this step, so turning the page is
        // enough.
        turnToPage(kRepairPage, GAME_STEP::YaJieShiRepair);
        break;
    case GAME_STEP::YaJieShiRepair:
        pointAtTools("xiufuye");
        break;
    // Comes after the repair, or straight after the suction if the teeth stayed whole.
    case GAME_STEP::YaJieShiEnd:
        tick(tool("xiufuye"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoYaJieShiToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("rongjieye", GAME_STEP::YaJieShiPlaceLiquid, {.price = kPremiumLiquidPrice})) {
        return placeLiquid(touch);
    }
    if (acceptsWaterGun(GAME_STEP::YaJieShiFillWater)) {
        return start(touch, WaterGun(GAME_STEP::YaJieShiWaterFull));
    }
    if (accepts("xishuiqi", GAME_STEP::YaJieShiPlaceSuction)) {
        return start(touch, SuctionPlacing(GAME_STEP::YaJieShiSuck));
    }
    if (accepts("xiufuye", GAME_STEP::YaJieShiRepair)) {
        return start(touch, CrackRepair(mouth().child("yajieshi/liehen"), GAME_STEP::YaJieShiEnd));
    }
    return false;
}

bool ZhiLiaoYaJieShiToolView::placeLiquid(const Touch& touch) {
    // The tag must reach the view before YaJieShiSpray is handled, since pour() finds the bottle
    // by it.
    const auto hold = [this](Node& liquid, Node&) {
        view().as<ZhiLiaoYaJieShiView>().placeLiquid(liquid.tag());
    };
    return start(touch, Placing({.grip = kTiltedLeft,
                                 .targets = mouth().child("zuizhong"),
                                 .reach = Placing::kMouthReach,
                                 .usesToolUp = true,
                                 .onPlaced = hold,
                                 .next = GAME_STEP::YaJieShiSpray}));
}

} // namespace veltrow
