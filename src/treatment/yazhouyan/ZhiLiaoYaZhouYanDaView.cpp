/*
 * Plays the close-up in which a loose tooth is rocked out with forceps, treated and replaced. Each
 * rocking move advances a gauge through loosen(), and letGo() judges it when the player lets go:
 * too little means rocking on, enough takes the tooth out. Going too far sets isHurt_, which adds
 * the swab before the medicine. All steps are handed to the tray, which sets some of the next ones
 * itself.
 */
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanDaView.h"

#include "clinic/OpacityState.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Extraction.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/yazhouyan/ZhiLiaoYaZhouYanDaToolView.h"

namespace veltrow {
namespace {

constexpr float kGaugePerMove = 2;

} // namespace

void ZhiLiaoYaZhouYanDaView::onRun() {
    loadCloseUp<ZhiLiaoYaZhouYanDaToolView>("m_csb/zhiliao_yazhouyan_da.csb");
    hideNodes({"jindu", "xue", "jindutiao"});
    emptyNodes({"qianzi", "yachi"});
    changeStep(GAME_STEP::YaZhouYanOpen);
}

void ZhiLiaoYaZhouYanDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaZhouYanOpen:
        open(GAME_STEP::YaZhouYanCloseUpTrayIn);
        break;
    case GAME_STEP::YaZhouYanRock:
        beginRocking();
        break;
    case GAME_STEP::YaZhouYanToothOut:
        gauge().shrink();
        liftOut(ui(), ui().child("yachi_huai"));
        changeStepAfter(kPauseSeconds,
                        isHurt_ ? GAME_STEP::YaZhouYanSwabPage : GAME_STEP::YaZhouYanMedicinePage);
        break;
    case GAME_STEP::YaZhouYanSwabbed:
        Progress(ui()).shrinkAndHide();
        changeStepAfter(Meter::kPopSeconds, GAME_STEP::YaZhouYanMedicinePage);
        break;
    case GAME_STEP::YaZhouYanMedicated:
        // No next step is set here, because the tray turns to the new tooth's page itself.
        Progress(ui()).shrink();
        break;
    case GAME_STEP::YaZhouYanClose:
        close(GAME_STEP::YaZhouYanBack);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// The tag is fixed, so no choice of tool changes the marks of this gauge.
Gauge ZhiLiaoYaZhouYanDaView::gauge() const {
    return {ui(), ZhiLiaoGongJuManager::kOrdinaryTag};
}

void ZhiLiaoYaZhouYanDaView::beginRocking() {
    ui().child("qianzi").setOpacity(OpacityState::kFull);
    gauge().show();
    hintRubSideways(ui().child("huadong"));
    offer(ForcepsRocking(
        ui(), [this] { loosen(); }, [this] { letGo(); }));
}

void ZhiLiaoYaZhouYanDaView::loosen() {
    gauge().advance(kGaugePerMove);
    // The blood's visibility doubles as the flag for having been hurt: once it shows, further
    // moves past the overdone mark neither fade it in nor cry again.
    if (Node& blood = ui().child("xue"); gauge().isOverdone() && !blood.isVisible()) {
        fadeIn(blood);
        cry();
    }
    ForcepsRocking::creak();
}

void ZhiLiaoYaZhouYanDaView::letGo() {
    if (gauge().isDone()) {
        // Stored before the step changes, because the handling of YaZhouYanToothOut reads it to
        // choose the next page.
        isHurt_ = gauge().isOverdone();
        changeStep(GAME_STEP::YaZhouYanToothOut);
    } else {
        // The gauge is not reset, so the next rocking goes on from the value reached.
        hintRubSideways(ui().child("huadong"));
    }
}

} // namespace veltrow
