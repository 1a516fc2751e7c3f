/*
 * Serves the tweezers for the bad-breath close-up. The tray comes in, points at them, and ticks
 * them off once the picking has moved the game to KouChouClose.
 */
#include "treatment/kouchou/ZhiLiaoKouChouDaToolView.h"

#include "treatment/common/Cues.h"
#include "treatment/common/Tweezers.h"

namespace veltrow {
namespace {

constexpr float kTweezersScale = 0.7f;

} // namespace

// Loading does not bring the tray in; that waits for KouChouCloseUpTrayIn, which the view reaches
// after opening.
void ZhiLiaoKouChouDaToolView::onRun() {
    loadTray("m_csb/zhiliao_kouchou_da_tool.csb");
}

void ZhiLiaoKouChouDaToolView::decodeStep() {
    switch (step()) {
    case GAME_STEP::KouChouCloseUpTrayIn:
        comeInFor(GAME_STEP::KouChouPickDirt);
        break;
    case GAME_STEP::KouChouPickDirt:
        pointAtTools("niezi");
        break;
    case GAME_STEP::KouChouClose:
        tick(tool("niezi"));
        break;
    default:
        break;
    }
}

bool ZhiLiaoKouChouDaToolView::onToolDropBegan(const Touch& touch) {
    // Here the children of the node are the pieces, so the scraps are picked one by one before the
    // next step.
    return accepts("niezi", GAME_STEP::KouChouPickDirt) &&
           start(touch, Tweezers({.scale = kTweezersScale,
                                  .pieces = sceneUI().child("zanwu").children(),
                                  .pickSound = "m_zhenliao/zanwu.mp3",
                                  .scatters = true,
                                  .dishLeavesByWidth = true,
                                  .next = GAME_STEP::KouChouClose}));
}

} // namespace veltrow
