/*
 * Starts a game past its first-run hurdles, opens the treatment screen and plays it to a chosen
 * step or to the end. The options count at the start of the game, so own has to come before treat.
 * After treat, playTo and playToTheEnd drive one lasting Autoplayer, while pickUp and rub move the
 * finger by hand.
 */
#include "support/TreatmentTest.h"

#include "app/EffectLayer.h"
#include "app/HeadLayer.h"
#include "clinic/ChengJiuManager.h"
#include "clinic/OpacityState.h"
#include "engine/store/Store.h"
#include "harness/Visit.h"
#include "treatment/ZhiLiaoView.h"

namespace veltrow {
namespace {

constexpr double kCurtainSeconds = 3.3;

} // namespace

TreatmentTest::TreatmentTest() {
    options.saved = {{"yinsi_agree", true}, {"xinshou", 9}};
}

void TreatmentTest::own(const std::string& tool) {
    options.saved.emplace("gongju" + tool + "_open", true);
}

void TreatmentTest::treat(int patient, const std::vector<int>& illnesses) {
    game();
    beginTreatment(patient, illnesses);
    game().wait(kCurtainSeconds);
}

// Made on first use, because it needs a running game, and then kept, so that habits set by a test
// last.
Autoplayer& TreatmentTest::player() {
    return player_ ? *player_ : player_.emplace(game());
}

ZhiLiaoCaoZuoView* TreatmentTest::findView() {
    const std::vector<ZhiLiaoCaoZuoView*> views = findAll<ZhiLiaoCaoZuoView>(game().scene());
    return views.empty() ? nullptr : views.back();
}

ZhiLiaoCaoZuoView& TreatmentTest::view() {
    return findView() ? *findView() : game().node<ZhiLiaoCaoZuoView>();
}

Node& TreatmentTest::mouth() {
    return *game().node<ZhiLiaoView>().yaChiNode;
}

void TreatmentTest::playTo(GAME_STEP step) {
    if (!player().playUntil([&] { return findView() && findView()->step() == step; }) ||
        !game().waitUntil([] { return !EffectLayer::getInstance().find("drop_view"); })) {
        throw std::runtime_error("never at step " + std::to_string(static_cast<int>(step)) + ": " +
                                 player().whereabouts());
    }
}

std::set<GAME_STEP> TreatmentTest::playToTheEnd() {
    const ZhiLiaoView& screen = game().node<ZhiLiaoView>();
    std::set<GAME_STEP> seen;
    EXPECT_TRUE(player().playUntil([&] {
        if (const ZhiLiaoCaoZuoView* current = findView()) {
            // The set fills as a side effect of the condition, so it holds the steps that were
            // current whenever playUntil asked.
            seen.insert(current->step());
        }
        return screen.opacity() == OpacityState::kMarked;
    })) << player().whereabouts();
    return seen;
}

void TreatmentTest::pickUp(const Node& tool) {
    finger().down(tool);
    game().wait(0.6);
}

void TreatmentTest::rub(const Node& target, int moves) {
    for (int i = 0; i < moves; ++i) {
        // The offset is subtracted so that the tool's tip, not the finger, comes to the centre.
        finger().move(dentist().wiggled(centreOf(target) - tray().tipOffset()));
    }
}

int TreatmentTest::timesCured(int illness) {
    return store().getInt("chengjiu" + std::to_string(ChengJiuId::forIllness(illness)) + "_num");
}

bool TreatmentTest::hasHint() {
    return HeadLayer::getInstance().childCount() > 0;
}

} // namespace veltrow
