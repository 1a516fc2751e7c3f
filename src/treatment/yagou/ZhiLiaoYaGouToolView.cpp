/*
 * Steers the plaque tray from the scalers through water gun and suction to the repair liquid.
 * decodeStep moves the tray or points at the tool that the step calls for, and onToolDropBegan
 * takes a tool only in its own step. Each tool is given the step that follows its work, and the
 * view passes new steps back to this tray. Some steps are advanced here and others by the view, so
 * a new step needs exactly one of them to move it on.
 */
#include "treatment/yagou/ZhiLiaoYaGouToolView.h"

#include "clinic/OpacityState.h"
#include "treatment/common/CrackRepair.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Placing.h"
#include "treatment/common/Rinse.h"
#include "treatment/yagou/ZhiLiaoYaGouView.h"

namespace veltrow {
namespace {

constexpr int kRinsePage = 1;
constexpr int kRepairPage = 2;
constexpr int kPremiumScalerPrice = 300;

} // namespace

void ZhiLiaoYaGouToolView::onRun() {
    loadTray("m_csb/zhiliao_yagou_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
    tool("shuiqiang_tuo").setOpacity(OpacityState::kGone);
}

void ZhiLiaoYaGouToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaGouTrayIn:
        comeInFor(GAME_STEP::YaGouPlaceScaler);
        break;
    case GAME_STEP::YaGouPlaceScaler:
        pointAtTools("jieyaji");
        break;
    case GAME_STEP::YaGouRinseTrayIn:
        comeInOnPage(kRinsePage, GAME_STEP::YaGouFillWater);
        break;
    case GAME_STEP::YaGouFillWater:
        pointAtWaterGun(*this);
        break;
    case GAME_STEP::YaGouWaterFull:
        comeIn();
        tick(tool("shuiqiang"));
        // The hint for the suction waits until the tray has had time to come in. The view sets no
        // next step for YaGouWaterFull, so the sequence depends on this line.
        changeStepAfter(kTrayInSeconds, GAME_STEP::YaGouPlaceSuction);
        break;
    case GAME_STEP::YaGouPlaceSuction:
        pointAtTools("xishuiqi");
        break;
    case GAME_STEP::YaGouSuck:
        tick(tool("xishuiqi"));
        leave(true);
        break;
    // Reached only if the scaler ran too long; otherwise the view goes from the suction straight
    // to YaGouEnd.
    case GAME_STEP::YaGouRepairTrayIn:
        comeInOnPage(kRepairPage, GAME_STEP::YaGouRepair);
        break;
    case GAME_STEP::YaGouRepair:
        pointAtTools("xiufuye");
        break;
    case GAME_STEP::YaGouRepaired:
        // The view moves on to YaGouEnd after a pause, so no step is set here.
        tick(tool("xiufuye"));
        break;
    case GAME_STEP::YaGouEnd:
        after(kApplauseSeconds, [this] { leave(true); });
        break;
    default:
        break;
    }
}

bool ZhiLiaoYaGouToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("jieyaji", GAME_STEP::YaGouPlaceScaler, {.price = kPremiumScalerPrice})) {
        return placeScaler(touch);
    }
    if (acceptsWaterGun(GAME_STEP::YaGouFillWater)) {
        return start(touch, WaterGun(GAME_STEP::YaGouWaterFull));
    }
    if (accepts("xishuiqi", GAME_STEP::YaGouPlaceSuction)) {
        return start(touch, SuctionPlacing(GAME_STEP::YaGouSuck));
    }
    if (accepts("xiufuye", GAME_STEP::YaGouRepair)) {
        return start(touch, CrackRepair(mouth().child("yagou/liewen"), GAME_STEP::YaGouRepaired));
    }
    return false;
}

bool ZhiLiaoYaGouToolView::placeScaler(const Touch& touch) {
    // The view has to learn the variant before YaGouSwitchOn is handled, because that step looks
    // up both the scaler and its gauge by this tag.
    const auto stand = [this](Node& scaler, Node&) {
        view().as<ZhiLiaoYaGouView>().placeScaler(scaler.tag());
    };
    return start(touch, Placing({.grip = kTiltedLeft,
                                 .targets = mouth().child("zuizhong"),
                                 .reach = Placing::kMouthReach,
                                 .sendsTrayAway = true,
                                 .onPlaced = stand,
                                 .next = GAME_STEP::YaGouSwitchOn}));
}

} // namespace veltrow
