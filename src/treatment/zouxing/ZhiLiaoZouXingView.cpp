/*
 * Keeps the state that the brushing shares with the tray, and times the passages between tools.
 * Each step is first handled here and then passed to the tray, whose tool uses bring about most of
 * the next steps. The sparkle after polishing and the pause after swabbing move on by timers set
 * here.
 */
#include "treatment/zouxing/ZhiLiaoZouXingView.h"

#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "services/ParManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/zouxing/Brace.h"
#include "treatment/zouxing/ZhiLiaoZouXingToolView.h"

namespace veltrow {
namespace {

constexpr GaugeMarks kBrushMarks{.end = 314};
constexpr float kSparkleSeconds = 3;
constexpr std::string_view kSparkleSound = "lizilingling.mp3";

} // namespace

void ZhiLiaoZouXingView::onRun() {
    // The scene parts start hidden, and the bar and the gauge are shown when a tool needs them.
    setVisibilityOfAll(loadScene("m_csb/zhiliao_zouxing.csb").children(), false);
    addTray<ZhiLiaoZouXingToolView>();
    changeStep(GAME_STEP::ZouXingTrayIn);
}

void ZhiLiaoZouXingView::decodeStep() {
    switch (step()) {
    case GAME_STEP::ZouXingSparkle:
        Progress(ui()).shrinkAndHide();
        sparkle();
        break;
    case GAME_STEP::ZouXingSwabbed:
        Progress(ui()).shrink();
        changeStepAfter(Meter::kPopSeconds, GAME_STEP::ZouXingBracesPage);
        break;
    case GAME_STEP::ZouXingFitBraces:
        // The outlines must be there before a bracket is picked up, as its targets are collected
        // at that moment.
        drawBracketOutlines(mouth());
        break;
    case GAME_STEP::ZouXingEnd:
        endGame(JiBingId::kMisalignedTeeth, kApplauseSeconds);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// The sound is a loop, so the timer has to stop it before the brush page begins.
void ZhiLiaoZouXingView::sparkle() {
    ParManager::getInstance().addParticle("m_zhenliao/particle_shang.plist", mouth().child("zuizhong"));
    startLoop(kSparkleSound);
    after(kSparkleSeconds, [this] {
        stopLoop(kSparkleSound);
        changeStep(GAME_STEP::ZouXingBrushPage);
    });
}

// Made anew on each call from the current tag. Brushing advances one Gauge and asks the next one
// whether it is overdone, so the reading has to live in the scene and not in this object.
Gauge ZhiLiaoZouXingView::gauge() const {
    return {ui(), yaShuaTag, kBrushMarks};
}

void ZhiLiaoZouXingView::addYaShuaJinDu() const {
    gauge().show();
    hintRubUpDown(gauge().node());
}

void ZhiLiaoZouXingView::removeYaShuaJinDu() const {
    gauge().shrink();
    clearHints();
}

} // namespace veltrow
