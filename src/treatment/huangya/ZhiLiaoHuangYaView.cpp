/*
 * Runs the yellow-teeth game as a chain of steps, where decodeStep() does the view's share of a
 * step and then passes the step to the tray. placeLamp() records which lamp was chosen, and lamp()
 * builds its tool from that tag whenever it is needed. A tap starts or stops the shining, and
 * addDengKai() repeats itself through the callbacks it gives to carryOn(). addDengGuan() reads the
 * gauge, and the verdict kept in isSunShang_ decides whether the repair steps come before the end.
 */
#include "treatment/huangya/ZhiLiaoHuangYaView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "services/EffectManager.h"
#include "services/HeadManager.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/huangya/ZhiLiaoHuangYaToolView.h"

namespace veltrow {
namespace {

// The two lamps differ in their pictures alone; the sound and the last two values are shared here.
constexpr PoweredTool::Model lampModel(std::string_view onPicture, std::string_view offPicture) {
    return {onPicture, offPicture, "m_zhenliao/ziwaideng.mp3", -10, 10};
}

constexpr auto kOrdinaryLamp = lampModel("m_zhenliao/gongju/s_zwd_2_1.png", "m_zhenliao/gongju/s_zwd_2.png");
constexpr auto kPremiumLamp = lampModel("m_zhenliao/gongju/s_zwd_4_1.png", "m_zhenliao/gongju/s_zwd_4.png");

// Relies on the beam being the first child of the lamp in the scene.
Node& beamOf(const Node& lamp) {
    return lamp.childAt(0);
}

} // namespace

void ZhiLiaoHuangYaView::onRun() {
    setVisibilityOfAll(loadScene("m_csb/zhiliao_huangya.csb").children(), false);
    for (Node& each : NodeList{ui().child("deng1"), ui().child("deng2")}) {
        each.setVisible(true);
        each.setOpacity(OpacityState::kEmpty);
        // The fade is started once here while the beam is hidden, so switching the lamp later just
        // toggles the beam's visibility.
        EffectManager::getInstance().playFade(beamOf(each));
        beamOf(each).setVisible(false);
    }
    // The tray has to exist before the first changeStep(), because decodeStep() ends by calling
    // tray().
    addTray<ZhiLiaoHuangYaToolView>();
    changeStep(GAME_STEP::HuangYaTrayIn);
}

void ZhiLiaoHuangYaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::HuangYaPainted:
        Progress(ui()).shrinkAndHide();
        break;
    case GAME_STEP::HuangYaSwitchOn:
        lamp().gauge().showToolsZones();
        burst(lamp().sprite());
        hintTap(lamp().sprite());
        break;
    case GAME_STEP::HuangYaShine:
        lamp().gauge().grow();
        break;
    case GAME_STEP::HuangYaLampOut:
        lamp().gauge().shrink();
        EffectManager::getInstance().removeToolEffect(lamp().sprite());
        // isSunShang_ was set by addDengJieShu() just before this step began, so the choice
        // reflects the shining that has just ended.
        changeStepAfter(kPauseSeconds, isSunShang_ ? GAME_STEP::HuangYaRepairTrayIn : GAME_STEP::HuangYaEnd);
        break;
    case GAME_STEP::HuangYaRepaired:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::HuangYaEnd);
        break;
    case GAME_STEP::HuangYaEnd:
        endGame(JiBingId::kYellowTeeth, kLongApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// Before placeLamp() the tag is 0. A tag other than kOrdinaryTag gets the premium pictures.
PoweredTool ZhiLiaoHuangYaView::lamp() const {
    const bool isOrdinary = gongJuTag_ == ZhiLiaoGongJuManager::kOrdinaryTag;
    return {variantOf(ui(), "deng", gongJuTag_), Gauge(ui(), gongJuTag_),
            isOrdinary ? kOrdinaryLamp : kPremiumLamp};
}

void ZhiLiaoHuangYaView::placeLamp(int tag) {
    gongJuTag_ = tag;
    lamp().sprite().setOpacity(OpacityState::kFull);
    burst(lamp().sprite());
}

bool ZhiLiaoHuangYaView::isLampInUse() const {
    return step() == GAME_STEP::HuangYaSwitchOn || step() == GAME_STEP::HuangYaShine;
}

bool ZhiLiaoHuangYaView::onTouchBegan(const Touch& touch) {
    return isLampInUse() && getIsClickNode(lamp().sprite(), touch.location);
}

void ZhiLiaoHuangYaView::onTouchEnded(const Touch&) {
    // The lamp may have switched itself off under the finger.
    if (!isLampInUse()) {
        return;
    }
    // The place of release is not checked, so a finger that began on the lamp and slid off it
    // still toggles it.
    PoweredTool::click();
    if (lamp().isOn()) {
        addDengGuan();
    } else {
        addDengKai(true);
    }
}

void ZhiLiaoHuangYaView::addDengKai(bool switchOn) {
    if (switchOn) {
        // Only the first switch-on moves to HuangYaShine, which grows the gauge. After a pause the
        // step is already HuangYaShine, and the gauge is not grown again.
        if (step() == GAME_STEP::HuangYaSwitchOn) {
            changeStep(GAME_STEP::HuangYaShine);
        }
        lamp().switchOn(isBaiDongZheng_);
        beamOf(lamp().sprite()).setVisible(true);
    }
    const Node& illness = mouth().child("huangya");
    // One reading of work() sets the opacity of both groups, so stains and gel fade in step.
    const int left = static_cast<int>(lamp().work());
    setOpacityOfAll(illness.child("huangya").children(), left);
    setOpacityOfAll(illness.child("tuliao").children(), left);
    lamp().crack(illness.child("liewen"));
    // The first callback is another tick that skips the switch-on part; the second ends the
    // shining just as a tap does.
    lamp().carryOn([this] { addDengKai(false); }, [this] { addDengGuan(); });
}

void ZhiLiaoHuangYaView::addDengGuan() {
    lamp().switchOff();
    beamOf(lamp().sprite()).setVisible(false);
    // Below the done mark the step stays as it is and the player is asked to tap again. A done
    // gauge ends the shining, as a success unless it is also overdone.
    if (lamp().gauge().isDone()) {
        addDengJieShu(!lamp().gauge().isOverdone());
    } else {
        hintTap(lamp().sprite());
    }
}

void ZhiLiaoHuangYaView::addDengJieShu(bool ok) {
    HeadManager::getInstance().removeClickHead();
    isSunShang_ = !ok;
    changeStep(GAME_STEP::HuangYaLampOut);
}

} // namespace veltrow
