/*
 * Leads one carious tooth from drilling to the end of its close-up. The filling course and the
 * new-tooth course part after the drill and meet again at QuChiClose, which hands over to
 * QuChiBack. As in the other close-ups, the scene acts on a step first and the tray hears of it
 * afterwards.
 */
#include "treatment/quchi/ZhiLiaoQuChiDaView.h"

#include "treatment/common/Cues.h"
#include "treatment/common/Extraction.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/quchi/ZhiLiaoQuChiDaToolView.h"

namespace veltrow {

void ZhiLiaoQuChiDaView::onRun() {
    loadCloseUp<ZhiLiaoQuChiDaToolView>("m_csb/zhiliao_quchi_da.csb");
    prepareTooth();
    changeStep(GAME_STEP::QuChiOpen);
}

void ZhiLiaoQuChiDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::QuChiOpen:
        open(GAME_STEP::QuChiCloseUpTrayIn);
        break;
    case GAME_STEP::QuChiDrill:
        startDrilling(kCloseUpMarks, GAME_STEP::QuChiDrillOut);
        break;
    case GAME_STEP::QuChiDrillOut:
        // Both possible next steps are passed in: the filler page, or the forceps page for a tooth
        // that has to come out.
        stopDrilling(GAME_STEP::QuChiFillerPage, GAME_STEP::QuChiForcepsPage);
        break;
    case GAME_STEP::QuChiFilled:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::QuChiClose);
        break;
    // The rocking runs with its own hint, at the decayed part of the tooth, and leads to
    // QuChiToothOut once the tooth is loose.
    case GAME_STEP::QuChiRock:
        offer(rockUntilLoose(
            *this, [this] { hintRubSideways(ui().child("yachi/heise")); }, GAME_STEP::QuChiToothOut));
        break;
    case GAME_STEP::QuChiToothOut:
        pullTooth(*this, GAME_STEP::QuChiNewTooth);
        break;
    case GAME_STEP::QuChiNewToothIn:
        changeStepAfter(kPauseSeconds, GAME_STEP::QuChiClose);
        break;
    case GAME_STEP::QuChiClose:
        close(GAME_STEP::QuChiBack);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

} // namespace veltrow
