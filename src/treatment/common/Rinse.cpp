/*
 * Fills the mouth with water from a spray gun and then sucks it out. The tray's methods do the
 * work of each touch, while WaterGun and SuctionPlacing pass the touches on and move the game to
 * its next step. The opacity of the mouth's water node is the shared measure: spraying raises it,
 * a full value ends the spraying, and runSuction fades it away. emptyWater and readySuction set
 * the starting opacities, so they belong before the drags.
 */
#include "treatment/common/Rinse.h"

#include "clinic/BingRenManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "services/ParManager.h"
#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Progress.h"

namespace veltrow {
namespace {

constexpr Grip kGunGrip{.picture = "m_zhenliao/gongju/s_sq_1.png", .scale = 0.7f};
constexpr Tip kGunNozzle{.byWidth = {-0.5f, 0}, .byHeight = {0, 0.14f}};
constexpr Vec2 kSprayOnGun{-2, 152.9f};
constexpr int kWaterPerMove = 10;
constexpr std::string_view kSpraySound = "pentou.mp3";

constexpr Grip kSuctionGrip{.picture = "m_zhenliao/gongju/s_xsq_3.png", .scale = 0.5f};
constexpr Tip kSuctionMouthpiece{.byHeight = {0, 0.33f}};
constexpr float kCatSuctionLift = 20;
constexpr float kRabbitSuctionLift = -30;
constexpr int kSuctionPulses = 6;
constexpr float kPulseSeconds = 0.25f;
constexpr Vec2 kPulseScale{0.95f, 1};
constexpr float kSuctionLeaveSeconds = 0.7f;
constexpr std::string_view kSuctionSound = "m_zhenliao/xishui.mp3";

} // namespace

void ZhiLiaoCaoZuoToolView::addShuiQiangBegin(const Touch& touch) {
    Node& gun = *Handle<>(getClickNode());
    // A gun that was put down earlier has another name and skips the tray's exit.
    if (gun.name() == "shuiqiang") {
        addExitActionNow(TOOL_COME_ROTAION::Downwards, false);
    }
    pickUp(touch, gun, kGunGrip);
    ParManager::getInstance()
        .addNodeParticle("particle/huazhuang/pentou.plist", *Handle<>(getDropingView()))
        .setPosition(kSprayOnGun);
    startLoop(kSpraySound);
    const Progress progress(sceneUI());
    // Not restart: a gun picked up again must find the bar where the last drag left it.
    progress.show();
    hintRubUpDown(progress.node());
}

bool ZhiLiaoCaoZuoToolView::addShuiQiangMove(const Touch& touch) {
    Node& water = mouth().child("shui");
    // Water that is already full is refused, so the move that fills it is the one that returns
    // true.
    if (water.opacity() == OpacityState::kFull || !getIsClickNode(water, touch.location + tipOffset())) {
        return false;
    }
    water.setOpacity(water.opacity() + kWaterPerMove);
    Progress(sceneUI()).setShare(static_cast<float>(water.opacity()), OpacityState::kFull);
    if (water.opacity() < OpacityState::kFull) {
        return false;
    }
    burst(water);
    // The water is full by now, so this takes the lying gun away instead of laying it down, and
    // stops the sound while the finger is still down.
    addShuiQiangEnd(touch);
    burst(mouth().child("zuizhong"));
    return true;
}

void ZhiLiaoCaoZuoToolView::addShuiQiangEnd(const Touch& touch) {
    clearHints();
    Handle<>(getDropingView())->setVisible(false);
    Handle<>(getDropNode())->setVisible(true);
    stopLoop(kSpraySound);

    Node& lying = tool("shuiqiang_tuo");
    if (mouth().child("shui").opacity() == OpacityState::kFull) {
        lying.setOpacity(OpacityState::kGone);
    } else {
        lying.setOpacity(OpacityState::kFull);
        lying.setPosition(lying.worldToParent(touch.location));
        keepInReach(lying);
    }
}

void ZhiLiaoCaoZuoToolView::addXiShuiQiangBegin(const Touch& touch) {
    pickUp(touch, *Handle<>(getClickNode()), kSuctionGrip);
    ring(mouth().child("shui"));
}

void ZhiLiaoCaoZuoToolView::addXiShuiQiangMove(const Touch& touch) {
    if (!getIsClickNode(mouth().child("shui"), touch.location + tipOffset())) {
        return;
    }
    clearHints();
    Handle<>(getDropingView())->setVisible(false);
    // The layout gives the device's place as a point of the mouth.
    Node& device = sceneUI().child("xishuiqi");
    // This overwrites the layout's point, so fitSuctionToPatient, which shifts that point, has to
    // run earlier.
    device.setPosition(device.worldToParent(mouth().toWorld(device.position())));
    device.setOpacity(OpacityState::kFull);
    burst(device);
}

bool ZhiLiaoCaoZuoToolView::addXiShuiQiangEnd(const Touch&) {
    clearHints();
    // A hidden copy is the sign that the tip has touched the water; with no copy at all, nothing
    // was placed.
    return getDropingView() && !getDropingView()->isVisible();
}

WaterGun::WaterGun(GAME_STEP next) : ToolUse(kGunGrip, kGunNozzle), next_(next) {}

void WaterGun::onPickUp() {
    tray().addShuiQiangBegin(touch());
}

void WaterGun::onMove() {
    if (tray().addShuiQiangMove(touch())) {
        finish(next_);
    }
}

void WaterGun::onRelease() {
    tray().addShuiQiangEnd(touch());
    retry();
}

SuctionPlacing::SuctionPlacing(GAME_STEP next) : ToolUse(kSuctionGrip, kSuctionMouthpiece), next_(next) {}

void SuctionPlacing::onPickUp() {
    tray().addXiShuiQiangBegin(touch());
}

void SuctionPlacing::onMove() {
    tray().addXiShuiQiangMove(touch());
}

void SuctionPlacing::onRelease() {
    if (tray().addXiShuiQiangEnd(touch())) {
        goOn(next_);
    } else {
        retry();
    }
}

// Adds to the y that is already there: one call raises the cat's device by 20, a second would make
// it 40. Patients other than the cat and the rabbit keep the layout's place.
void fitSuctionToPatient(const Node& layout) {
    const int patient = BingRenManager::getInstance().getXuanZeBingRen();
    Node& device = layout.child("xishuiqi");
    if (patient == BingRenId::kCat) {
        device.setY(device.y() + kCatSuctionLift);
    } else if (patient == BingRenId::kRabbit) {
        device.setY(device.y() + kRabbitSuctionLift);
    }
}

void readySuction(const Node& layout) {
    Node& device = layout.child("xishuiqi");
    device.setVisible(true);
    device.setOpacity(OpacityState::kEmpty);
}

void emptyWater(const Node& mouth) {
    Node& water = mouth.child("shui");
    water.setVisible(true);
    water.setOpacity(OpacityState::kEmpty);
}

void pointAtWaterGun(const ZhiLiaoCaoZuoToolView& tray) {
    const Node& lying = tray.tool("shuiqiang_tuo");
    // addShuiQiangEnd sets kFull on a gun it lays down, so the opacity tells where the gun is to
    // be found.
    pointAt(lying.opacity() == OpacityState::kFull ? lying : tray.tool("shuiqiang"));
}

void runSuction(ZhiLiaoCaoZuoView& view, Suction suction) {
    Progress(view.ui(), suction.progressBar).fillByItself(suction.hidesProgressBar);
    NodeList sucked = view.mouth().child(suction.debris).children();
    sucked.emplace_back(view.mouth().child("shui"));
    for (Node& each : sucked) {
        each.run(fadeTo(Progress::kRunSeconds, OpacityState::kGone));
    }
    // Six pulses of 0.25 s each way last 3 s, as long as the bar and the fades.
    view.ui()
        .child("xishuiqi")
        .run(
            repeat(kSuctionPulses, sequence(scaleTo(kPulseSeconds, kPulseScale), scaleTo(kPulseSeconds, 1))));
    view.mouth().child("xishuiqi_par").setVisible(true);
    if (suction.isHeard) {
        startLoop(kSuctionSound);
    }

    const auto stop = [&view] {
        stopLoop(kSuctionSound);
        EffectManager::getInstance().removeToolEffect(view.ui().child("xishuiqi"));
        view.mouth().child("xishuiqi_par").setVisible(false);
    };
    // The game goes on after 3.7 s, and the 0.7 s pause leaves room for the bar's 0.3 s shrink.
    view.run(sequence(delay(Progress::kRunSeconds), call(stop), delay(kSuctionLeaveSeconds),
                      call(std::move(suction.then))));
}

} // namespace veltrow
