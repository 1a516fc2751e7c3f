/*
 * Hands out the tools of the bad-breath game in order: magnifier, spray, water gun, suction.
 * decodeStep() prepares the page and the pointer for a step, and onToolDropBegan() starts the tool
 * that belongs to it. The rinse page is used only if the view asks for it after the spraying. The
 * chosen spray is remembered by the view, and the tray reads it back to tick the right one.
 */
#include "treatment/kouchou/ZhiLiaoKouChouToolView.h"

#include "clinic/OpacityState.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Rinse.h"
#include "treatment/kouchou/ZhiLiaoKouChouDaView.h"
#include "treatment/kouchou/ZhiLiaoKouChouView.h"

namespace veltrow {
namespace {

constexpr int kSprayPage = 1;
constexpr int kRinsePage = 2;
constexpr int kPremiumSprayPrice = 600;

} // namespace

void ZhiLiaoKouChouToolView::onRun() {
    loadTray("m_csb/zhiliao_kouchou_tool.csb");
    ZhiLiaoCaoZuoToolView::onRun();
    tool("shuiqiang_tuo").setOpacity(OpacityState::kGone);
}

void ZhiLiaoKouChouToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::KouChouTrayIn:
        comeInFor(GAME_STEP::KouChouSearch);
        break;
    case GAME_STEP::KouChouSearch:
        pointAtTools("fangdajing");
        break;
    // Reached when the close-up has closed: the tray returns, the magnifier is ticked, and the
    // page turns to the sprays.
    case GAME_STEP::KouChouBack:
        comeIn();
        tick(tool("fangdajing"));
        turnToPage(kSprayPage, GAME_STEP::KouChouPlaceSpray);
        break;
    case GAME_STEP::KouChouPlaceSpray:
        pointAtTools("penwu");
        break;
    case GAME_STEP::KouChouSprayOut:
        // Both sprays share a name, so the view's tag tells them apart.
        tick(tool("penwu", view().as<ZhiLiaoKouChouView>().sprayTag()));
        break;
    case GAME_STEP::KouChouRinsePage:
        // The water is emptied before the page turns, so the filling starts from an empty mouth.
        emptyWater(mouth());
        turnToPage(kRinsePage, GAME_STEP::KouChouFillWater);
        break;
    case GAME_STEP::KouChouFillWater:
        pointAtWaterGun(*this);
        break;
    // The move to KouChouPlaceSuction is timed by the view, so no next step is given here.
    case GAME_STEP::KouChouWaterFull:
        comeIn();
        tick(tool("shuiqiang"));
        break;
    case GAME_STEP::KouChouPlaceSuction:
        pointAtTools("xishuiqi");
        break;
    case GAME_STEP::KouChouSuck:
        leave(true);
        break;
    case GAME_STEP::KouChouEnd:
        tick(tool("xishuiqi"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoKouChouToolView::onToolDropBegan(const Touch& touch) {
    if (accepts("fangdajing", GAME_STEP::KouChouSearch)) {
        return search(touch);
    }
    // The price applies to the premium spray; the step check is the same for both.
    if (accepts("penwu", GAME_STEP::KouChouPlaceSpray, {.price = kPremiumSprayPrice})) {
        return placeSpray(touch);
    }
    if (acceptsWaterGun(GAME_STEP::KouChouFillWater)) {
        return start(touch, WaterGun(GAME_STEP::KouChouWaterFull));
    }
    if (accepts("xishuiqi", GAME_STEP::KouChouPlaceSuction)) {
        return start(touch, SuctionPlacing(GAME_STEP::KouChouSuck));
    }
    return false;
}

bool ZhiLiaoKouChouToolView::search(const Touch& touch) {
    // The cloud is the single marker, so the callback has no need of the node it is given and
    // simply opens the close-up.
    return start(touch, magnifier({.markers = {mouth().child("kouchou")},
                                   .onFound = [this](Node&) { view().add<ZhiLiaoKouChouDaView>(); }}));
}

bool ZhiLiaoKouChouToolView::placeSpray(const Touch& touch) {
    // Passes on the tag of the spray that was dropped, and the view shows its own copy. This has
    // to happen before KouChouSpray, because offerSpray() picks the spray and its gauge by that
    // tag.
    const auto stand = [this](Node& spray, Node&) {
        view().as<ZhiLiaoKouChouView>().placeSpray(spray.tag());
    };
    return start(touch, Placing({.grip = kTiltedLeft,
                                 .targets = mouth().child("zuizhong"),
                                 .reach = Placing::kMouthReach,
                                 .sendsTrayAway = true,
                                 .onPlaced = stand,
                                 .next = GAME_STEP::KouChouSpray}));
}

} // namespace veltrow
