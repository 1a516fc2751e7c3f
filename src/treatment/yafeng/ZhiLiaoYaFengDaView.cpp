/*
 * Plays the close-up in which food is pulled out of one gap between the teeth with floss. onRun
 * loads the scene with its tray and sets the first step; after that decodeStep acts on the steps
 * it knows and hands each one to the tray, so that both follow the same sequence. The pull itself
 * is left to the base class, which works from kFloss. Once it is done the food flies out, and
 * isSunShang() decides whether the swab comes before the closing.
 */
#include "treatment/yafeng/ZhiLiaoYaFengDaView.h"

#include "clinic/NodeGroups.h"
#include "clinic/OpacityState.h"
#include "engine/action/Actions.h"
#include "treatment/common/Cues.h"
#include "treatment/common/Pace.h"
#include "treatment/common/Progress.h"
#include "treatment/yafeng/ZhiLiaoYaFengDaToolView.h"

namespace veltrow {
namespace {

constexpr PullDown::Plan kFloss{.stem = "yaxian",
                                .top = 613,
                                .bottom = 482,
                                .strain = 5,
                                .sound = "m_zhenliao/yaxian.mp3",
                                .hintsAtUsedVariant = true};

// The floss makes one stroke up and down, then flies out with the food.
constexpr float kStrokeSeconds = 0.2f;
constexpr float kFlossOutY = 730;
constexpr float kFlossOutSeconds = 0.5f;
constexpr float kFoodOutY = 670;
constexpr float kFoodOutSeconds = 0.3f;
constexpr float kTakeOutSeconds = 1.2f;

// The x is read when the action is built, not when it runs, so the node rises straight up from the
// column it stands in at the call.
Owned<Action> riseAndFade(const Node& node, float y, float seconds) {
    return together(moveTo(seconds, {node.x(), y}), fadeTo(seconds, OpacityState::kGone));
}

} // namespace

ZhiLiaoYaFengDaView::ZhiLiaoYaFengDaView() : PullCloseUpView(kFloss) {}

void ZhiLiaoYaFengDaView::onRun() {
    loadCloseUp<ZhiLiaoYaFengDaToolView>("m_csb/zhiliao_yafeng_da.csb");
    hideNodes({"jindu", "jindutiao", "xue"});
    emptyNodes({"yaxian1", "yaxian2"});
    changeStep(GAME_STEP::YaFengOpen);
}

void ZhiLiaoYaFengDaView::decodeStep() {
    switch (step()) {
    case GAME_STEP::YaFengOpen:
        open(GAME_STEP::YaFengCloseUpTrayIn);
        break;
    case GAME_STEP::YaFengPull:
        offerPull(GAME_STEP::YaFengFoodOut);
        hintPullDown(ui().child("caizha"));
        break;
    case GAME_STEP::YaFengFoodOut:
        gauge().shrink();
        takeFoodOut();
        // The wait must outlast takeFoodOut: the floss needs 2 * 0.2 + 0.5 = 0.9 s and the food 2
        // * 0.2 + 0.3 = 0.7 s, both within the 1.2 s.
        changeStepAfter(kTakeOutSeconds, isSunShang() ? GAME_STEP::YaFengSwabPage : GAME_STEP::YaFengClose);
        break;
    case GAME_STEP::YaFengSwabbed:
        Progress(ui()).shrink();
        changeStepAfter(kPauseSeconds, GAME_STEP::YaFengClose);
        break;
    case GAME_STEP::YaFengClose:
        close(GAME_STEP::YaFengBack);
        break;
    default:
        break;
    }
    tray().changeStep(step());
}

// With a tag that no scrap carries, every scrap ends up hidden.
void ZhiLiaoYaFengDaView::addWeiZhi(int tag) {
    for (Node& scrap : ui().children("caizha")) {
        scrap.setVisible(scrap.tag() == tag);
    }
}

void ZhiLiaoYaFengDaView::takeFoodOut() {
    playSound(kFloss.sound);
    Node& floss = laidTool();
    floss.run(sequence(moveTo(kStrokeSeconds, {floss.x(), kFloss.top}),
                       moveTo(kStrokeSeconds, {floss.x(), kFloss.bottom}),
                       riseAndFade(floss, kFlossOutY, kFlossOutSeconds)));
    // The scraps hidden by addWeiZhi are left out, so just the food of this gap moves.
    for (Node& scrap : visibleOnes(ui().children("caizha"))) {
        // The delay equals the two strokes of the floss, 0.4 s, so the food starts to rise at the
        // moment the floss does.
        scrap.run(sequence(delay(2 * kStrokeSeconds), riseAndFade(scrap, kFoodOutY, kFoodOutSeconds)));
    }
}

} // namespace veltrow
