/*
 * Plays one infested tooth from opening to closing. Drilling ends in a fork: either the parasite
 * comes out and the hole is filled, or the tooth is rocked loose, pulled and replaced. Both
 * branches meet again in JiShengChongClose, which reports JiShengChongBack. The view does its part
 * of a step first and then hands the same step to the tray.
 */
#include "treatment/jishengchong/ZhiLiaoJiShengChongDaView.h"

#include "services/EffectManager.h"
#include "services/SoundManager.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Extraction.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/jishengchong/ZhiLiaoJiShengChongDaToolView.h"

#include <limits>

namespace veltrow {
namespace {

/// Nothing stops this drill's marker.
constexpr GaugeMarks kEndlessMarks{.premiumDone = kCloseUpMarks.premiumDone,
                                   .overdone = kCloseUpMarks.overdone,
                                   .end = std::numeric_limits<float>::infinity()};
constexpr float kCrawlOutSeconds = 0.5f;
constexpr int kForEver = 0;

} // namespace

void ZhiLiaoJiShengChongDaView::onRun() {
    loadCloseUp<ZhiLiaoJiShengChongDaToolView>("m_csb/zhiliao_jishengchong_da.csb");
    prepareTooth();
    // The parasite stays out of sight until letParasiteOut() grows it in.
    hideNodes({"jishengchong", "panzi"});
    changeStep(GAME_STEP::JiShengChongOpen);
}

void ZhiLiaoJiShengChongDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::JiShengChongOpen:
        open(GAME_STEP::JiShengChongCloseUpTrayIn);
        break;
    case GAME_STEP::JiShengChongDrill:
        startDrilling(kEndlessMarks, GAME_STEP::JiShengChongDrillOut);
        break;
    case GAME_STEP::JiShengChongDrillOut:
        // Both continuations are passed in, and stopDrilling() picks one: the first leads to
        // catching and filling, the second to forceps and a new tooth.
        stopDrilling(GAME_STEP::JiShengChongParasiteOut, GAME_STEP::JiShengChongForcepsPage);
        break;
    case GAME_STEP::JiShengChongParasiteOut:
        letParasiteOut();
        break;
    case GAME_STEP::JiShengChongFilled:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::JiShengChongClose);
        break;
    case GAME_STEP::JiShengChongRock:
        // The hint is passed as a callback, so the gauge node is looked up when the hint is asked
        // for.
        offer(rockUntilLoose(
            *this, [this] { hintRubUpDown(Progress(ui()).node()); }, GAME_STEP::JiShengChongToothOut));
        break;
    case GAME_STEP::JiShengChongToothOut:
        pullTooth(*this, GAME_STEP::JiShengChongNewTooth);
        break;
    case GAME_STEP::JiShengChongNewToothIn:
        changeStepAfter(kPauseSeconds, GAME_STEP::JiShengChongClose);
        break;
    case GAME_STEP::JiShengChongClose:
        close(GAME_STEP::JiShengChongBack);
        break;
    default:
        break;
    }
    // At JiShengChongParasiteOut this makes the tray turn to the tweezers while the parasite is
    // still growing in.
    tray().changeStep(step());
}

void ZhiLiaoJiShengChongDaView::letParasiteOut() const {
    SoundManager::getInstance().playMaoPao();
    Node& parasite = ui().child("jishengchong");
    growIn(parasite);
    // Growth starts at once and the endless jumping 0.5 seconds later, so the parasite is seen
    // emerging before it hops.
    parasite.after(kCrawlOutSeconds,
                   [&parasite] { EffectManager::getInstance().playJump(parasite, kForEver); });
}

} // namespace veltrow
