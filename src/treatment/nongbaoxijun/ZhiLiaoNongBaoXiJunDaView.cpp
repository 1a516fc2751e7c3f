/*
 * Takes the abscess close-up from the germs to the medicine. decodeStep plays the scene's part in
 * a step, often with a timer for the next one, and then passes the step to the tray. Three routes
 * lead to the needle page: the germs are zapped, they flee and their mess is swabbed, or the
 * steriliser is sprayed. The countdown's panel carries the timer for the flight, so stopping its
 * actions calls the flight off.
 */
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunDaView.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "services/SoundManager.h"
#include "treatment/common/Blisters.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/nongbaoxijun/GermKillers.h"
#include "treatment/nongbaoxijun/ZhiLiaoNongBaoXiJunDaToolView.h"

#include <cstdlib>

namespace veltrow {
namespace {

constexpr std::string_view kCountdown = "jindu";
constexpr float kCountdownSeconds = 5;
constexpr int kCountdownTicks = 100;
// A tick lasts 5 / 100 = 0.05 seconds, so the warning sounds after 77 ticks, at 3.85 seconds, with
// 1.15 seconds left on the bar.
constexpr int kTicksLeftAtWarning = 23;

constexpr float kFleeSeconds = 0.5f;
constexpr float kMessSeconds = 1;

constexpr float kSpraySeconds = 1.25f;
constexpr std::string_view kSpraySound = "pentou.mp3";

} // namespace

void ZhiLiaoNongBaoXiJunDaView::onRun() {
    loadCloseUp<ZhiLiaoNongBaoXiJunDaToolView>("m_csb/zhiliao_nongbaoxijun_da.csb");
    setVisibilityOfAll(ui().child("shangkou").children(), false);
    for (Node& germ : germs()) {
        bobGerm(germ);
    }
    hideNodes({"fayan_xijun", kCountdown, "jindutiao"});
    changeStep(GAME_STEP::NongBaoOpen);
}

void ZhiLiaoNongBaoXiJunDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::NongBaoOpen:
        open(GAME_STEP::NongBaoCloseUpTrayIn);
        break;
    case GAME_STEP::NongBaoZap:
        startCountdown();
        break;
    case GAME_STEP::NongBaoCountdownOver:
        stopCountdown();
        break;
    case GAME_STEP::NongBaoZapped:
        changeStepAfter(kPauseSeconds, GAME_STEP::NongBaoNeedlePage);
        break;
    case GAME_STEP::NongBaoFlee:
        letGermsFlee();
        changeStepAfter(kMessSeconds, GAME_STEP::NongBaoPatchPage);
        break;
    case GAME_STEP::NongBaoSterilize:
        sterilise();
        break;
    case GAME_STEP::NongBaoPatchClean:
        Progress(ui()).shrinkAndHide();
        changeStepAfter(kPauseSeconds, GAME_STEP::NongBaoNeedlePage);
        break;
    case GAME_STEP::NongBaoCleanWounds:
        tick(tray().tool("zhen"));
        break;
    case GAME_STEP::NongBaoMedicinePage:
        Progress(ui()).shrinkAndHide();
        break;
    case GAME_STEP::NongBaoClose:
        Progress(ui()).shrink();
        close(GAME_STEP::NongBaoEnd);
        break;
    default:
        break;
    }
    // Comes last so that the scene's own changes, such as ticking off the needle, are made before
    // the tray points at the next tool.
    tray().changeStep(step());
}

// Two actions run side by side on the panel. One lowers the bar from 100 to 0 in 5 seconds; the
// other waits Meter::kPopSeconds longer, scales the panel to nothing and then calls timeOut.
void ZhiLiaoNongBaoXiJunDaView::startCountdown() {
    const Progress countdown(ui(), kCountdown);
    countdown.grow();
    countdown.setShare(kCountdownTicks, kCountdownTicks);
    const auto countOne = [countdown, left = kCountdownTicks]() mutable {
        countdown.setShare(static_cast<float>(--left), kCountdownTicks);
        if (left == kTicksLeftAtWarning) {
            playSound("m_zhenliao/daojishi.mp3");
        }
    };
    // The first change of step stops the countdown and the second sends the germs off; the tray is
    // told of both in that order.
    const auto timeOut = [this] {
        clearHints();
        changeStep(GAME_STEP::NongBaoCountdownOver);
        changeStep(GAME_STEP::NongBaoFlee);
    };
    Node& panel = countdown.node();
    panel.run(repeat(kCountdownTicks, sequence(delay(kCountdownSeconds / kCountdownTicks), call(countOne))));
    panel.run(sequence(delay(Meter::kPopSeconds + kCountdownSeconds), scaleTo(Meter::kPopSeconds, 0),
                       call(timeOut)));
}

// Stopping the panel's actions also drops a timeOut that is still pending, so the germs don't flee
// after a countdown that ended early. It comes before shrink so as not to cut that short.
void ZhiLiaoNongBaoXiJunDaView::stopCountdown() {
    const Progress countdown(ui(), kCountdown);
    countdown.node().stopActions();
    countdown.shrink();
}

void ZhiLiaoNongBaoXiJunDaView::letGermsFlee() {
    Node& mess = ui().child("fayan_xijun");
    mess.setVisible(true);
    mess.setOpacity(OpacityState::kGone);
    mess.run(fadeTo(kFleeSeconds, OpacityState::kFull));
    for (Node& germ : germs()) {
        const float way = std::rand() % 2 == 0 ? kDesignSize.width : -kDesignSize.width;
        // Ends the bobbing begun in onRun, which would otherwise go on during the flight.
        germ.stopActions();
        germ.run(sequence(moveBy(kFleeSeconds, {way, 0}), hide()));
    }
}

void ZhiLiaoNongBaoXiJunDaView::sterilise() {
    for (Node& germ : germs()) {
        sinkAway(germ);
    }
    startLoop(kSpraySound);
    ui().addChild(ReaderManager::getActionNodeFromStudio("m_csb/zhiliao_nongbaoxijun_da_shajuji_animate.csb",
                                                         ALIGNTYPE::None, SCALETYPE::None, false));
    // One timer ends both the sound and the step, as the spray sound is a loop and needs stopping.
    after(kSpraySeconds, [this] {
        stopLoop(kSpraySound);
        changeStep(GAME_STEP::NongBaoNeedlePage);
    });
}

// Works with two timers. At kDrainSeconds the blister has faded out and the prick sound stops; at
// kPrickSeconds the needle is returned, with NongBaoCleanWounds given as the step to follow.
void ZhiLiaoNongBaoXiJunDaView::addZhenAction(Node& blister) {
    blister.run(fadeTo(kDrainSeconds, OpacityState::kGone));
    playPrick(ui(), blister, ui().child("shangkou"));
    after(kDrainSeconds, [] {
        stopLoop(kPrickSound);
        SoundManager::getInstance().playAddTool();
    });
    after(kPrickSeconds,
          [this] { returnNeedle(tray(), ui().child("shangkou"), GAME_STEP::NongBaoCleanWounds); });
}

} // namespace veltrow
