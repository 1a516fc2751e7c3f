/*
 * Shows the tongue with its pulsing scraps, and otherwise just opens, lets the tray run the
 * picking, and closes with KouChouBack.
 */
#include "treatment/kouchou/ZhiLiaoKouChouDaView.h"

#include "engine/action/Actions.h"
#include "services/EffectManager.h"
#include "treatment/kouchou/ZhiLiaoKouChouDaToolView.h"

namespace veltrow {
namespace {

constexpr float kSmellShrink = 0.92f;
constexpr float kSmellPulseSeconds = 0.8f;

} // namespace

void ZhiLiaoKouChouDaView::onRun() {
    loadCloseUp<ZhiLiaoKouChouDaToolView>("m_csb/zhiliao_kouchou_da.csb");
    // Shrinks to 0.92 and returns to full size, 0.8 seconds each way, so one pulse lasts 1.6
    // seconds.
    ui().child("s_cc_1_39")
        .run(forever(scaleTo(kSmellPulseSeconds, kSmellShrink), scaleTo(kSmellPulseSeconds, 1)));
    for (Node& scrap : ui().child("zanwu").children()) {
        EffectManager::getInstance().playScale(scrap);
    }
    hideNodes({"panzi"});
    // Comes last because it leads to tray(), which loadCloseUp() has to have set up.
    changeStep(GAME_STEP::KouChouOpen);
}

void ZhiLiaoKouChouDaView::decodeStep() {
    if (step() == GAME_STEP::KouChouOpen) {
        open(GAME_STEP::KouChouCloseUpTrayIn);
    } else if (step() == GAME_STEP::KouChouClose) {
        close(GAME_STEP::KouChouBack);
    }
    tray().changeStep(step());
}

} // namespace veltrow
