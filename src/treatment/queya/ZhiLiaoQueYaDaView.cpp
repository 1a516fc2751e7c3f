/*
 * Plays the close-up of one gap: the root is pulled down into place, the abutment settles on it,
 * and any blood is swabbed before closing. The pulling comes from the base class, set up by
 * kRootTool. Damage, as told by isSunShang, decides whether the swab is needed.
 */
#include "treatment/queya/ZhiLiaoQueYaDaView.h"

#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/queya/ZhiLiaoQueYaDaToolView.h"

namespace veltrow {
namespace {

// The pull runs from y 572 down to 484, a way of 88. The stem fits the nodes yangen1 and yangen2,
// which onRun empties at the start.
constexpr PullDown::Plan kRootTool{.stem = "yangen",
                                   .top = 572,
                                   .bottom = 484,
                                   .strain = 8,
                                   .sound = "m_zhenliao/yagen.mp3",
                                   .hintsAtUsedVariant = false};

constexpr float kAbutmentFromY = 666;
constexpr float kAbutmentSeconds = 0.5f;

} // namespace

ZhiLiaoQueYaDaView::ZhiLiaoQueYaDaView() : PullCloseUpView(kRootTool) {}

void ZhiLiaoQueYaDaView::onRun() {
    loadCloseUp<ZhiLiaoQueYaDaToolView>("m_csb/zhiliao_queya_da.csb");
    emptyNodes({"yangen1", "yangen2"});
    hideNodes({"jitai", "xue", "jindu", "jindutiao"});
    changeStep(GAME_STEP::QueYaOpen);
}

void ZhiLiaoQueYaDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QueYaOpen:
        open(GAME_STEP::QueYaCloseUpTrayIn);
        break;
    case GAME_STEP::QueYaPull:
        offerPull(GAME_STEP::QueYaAbutment);
        hintPullDown(ui().child("yangen1"));
        break;
    case GAME_STEP::QueYaAbutment:
        gauge().shrink();
        settleAbutment();
        // The wait is as long as the abutment's slide, so the next step begins when it has landed.
        changeStepAfter(kAbutmentSeconds, isSunShang() ? GAME_STEP::QueYaSwabPage : GAME_STEP::QueYaClose);
        break;
    case GAME_STEP::QueYaSwabbed:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::QueYaClose);
        break;
    case GAME_STEP::QueYaClose:
        close(GAME_STEP::QueYaBack);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// The layout's position is the goal, so it is read before the node is moved up to its starting
// height. The node was hidden in onRun and must be made visible for the fade to show.
void ZhiLiaoQueYaDaView::settleAbutment() {
    playSound(kRootTool.sound);
    Node& abutment = ui().child("jitai");
    const Vec2 home = abutment.position();
    abutment.setVisible(true);
    abutment.setOpacity(OpacityState::kGone);
    abutment.setY(kAbutmentFromY);
    abutment.run(together(moveTo(kAbutmentSeconds, home), fadeTo(kAbutmentSeconds, OpacityState::kFull)));
}

} // namespace veltrow
