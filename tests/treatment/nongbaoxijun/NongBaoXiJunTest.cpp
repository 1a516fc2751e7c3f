/*
 * Treats an abscess: germs are killed with a lamp against the clock or with a bought steriliser,
 * then blisters are pricked, wounds swabbed and medicine rubbed in. The lamp tests hang on exact
 * times, so takeLamp() notes when the countdown began and waitUntil() goes to a moment measured
 * from there. Germs that outlast the countdown add a patch to swab, which the other ways skip. All
 * tests start with startAt(), and part() finds nodes in the view it opens.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "services/GouMaiView.h"
#include "services/JinBiManager.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

constexpr const char* kWarning = "m_zhenliao/daojishi.mp3";

class NongBaoXiJunTest : public TreatmentTest {
protected:
    void startAt(GAME_STEP step) {
        treat(BingRenId::kCat, {JiBingId::kAbscess});
        playTo(step);
    }

    Node& part(const char* name) { return view().ui().child(name); }
    // Built afresh on each call, so killed germs drop out. Calling front() on it needs at least
    // one germ alive.
    NodeList livingGerms() { return withOpacity(part("xijun").children(), 255); }

    /// Picks the lamp up, which starts the clock that `waitUntil` reads.
    void takeLamp() {
        started_ = game().time();
        pickUp(tray().tool("shajundeng"));
    }
    // Takes a moment, not a length: after 3.8, a call with 3.9 waits only 0.1 seconds. It needs
    // takeLamp() first and rising values.
    void waitUntil(double seconds) { game().wait(started_ + seconds - game().time()); }

private:
    double started_ = 0;
};

TEST_F(NongBaoXiJunTest, ALastZapJustInTimeCancelsTheTimeOut) {
    startAt(NongBaoChooseTool);
    takeLamp();
    // Kills the first living germ each time and leaves one. The assertion stops the test if a zap
    // fails, since later counts would be wrong.
    for (std::size_t left = livingGerms().size(); left > 1; --left) {
        rub(livingGerms().front(), 1);
        ASSERT_EQ(livingGerms().size(), left - 1);
    }
    // The countdown runs out between 5.55 and 5.65 seconds, as the next test pins down, so this
    // zap comes just before.
    waitUntil(5.4);
    rub(livingGerms().front(), 1);
    // The time runs out in this wait with the lamp still held. The germs are dead, so the game
    // waits for the release and nothing flees.
    game().wait(3);
    EXPECT_EQ(view().step(), NongBaoCountdownOver);
    finger().up();
    EXPECT_EQ(view().step(), NongBaoZapped);
    game().wait(0.55);
    EXPECT_EQ(view().step(), NongBaoNeedlePage);
    EXPECT_FALSE(part("fayan_xijun").isVisible());
}

TEST_F(NongBaoXiJunTest, GermsThatOutlastTheCountdownLeaveAMessToSwab) {
    startAt(NongBaoChooseTool);
    takeLamp();
    waitUntil(3.8);
    EXPECT_FALSE(events.heard(kWarning));
    waitUntil(3.9);
    EXPECT_TRUE(events.heard(kWarning));
    waitUntil(5.55);
    EXPECT_EQ(view().step(), NongBaoZap);
    // The bar is already empty a moment before the step changes.
    EXPECT_EQ(factsOf(part("jindu/bar")).percent, 0);
    waitUntil(5.65);
    EXPECT_EQ(view().step(), NongBaoFlee);

    // The lamp is still in the hand, but has no more say.
    rub(livingGerms().front(), 3);
    EXPECT_FALSE(events.heard("m_zhenliao/chongzijiao.mp3"));
    waitUntil(7.3);
    finger().up();
    EXPECT_THAT(visibleOnes(part("xijun").children()), testing::IsEmpty());
    ASSERT_EQ(dentist().hintedTool(), &tray().tool("mianbang2"));

    game().wait(0.4);
    pickUp(tray().tool("mianbang2"));
    // The patch takes 43 moves; one fewer must leave the step open.
    rub(part("fayan_xijun"), 42);
    EXPECT_EQ(view().step(), NongBaoSwabPatch);
    rub(part("fayan_xijun"), 1);
    EXPECT_EQ(view().step(), NongBaoPatchClean);
    EXPECT_EQ(barPercent(), 100);
}

TEST_F(NongBaoXiJunTest, TheSteriliserIsBoughtAndThenClearsEveryGermWhereverItIsLetGo) {
    options.saved.emplace("jinbi", 700);
    startAt(NongBaoChooseTool);
    finger().tap(tray().tool("shajunji"));
    game().wait(1);
    // The first tap only opens the shop. Buying does not start the steriliser either; that takes
    // the second tap below.
    EXPECT_EQ(view().step(), NongBaoChooseTool);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(JinBiManager::getInstance().getJinBi(), 100);

    finger().tap(tray().tool("shajunji"));
    EXPECT_EQ(view().step(), NongBaoSterilize);
    game().wait(0.5);
    finger().tap(tray().tool("shajundeng"));
    EXPECT_TRUE(events.heard("cuowutishi.mp3"));
    EXPECT_THAT(audio().loops(), testing::ElementsAre("pentou.mp3"));
    game().wait(0.8);
    EXPECT_EQ(view().step(), NongBaoNeedlePage);
    EXPECT_THAT(audio().loops(), testing::IsEmpty());
    EXPECT_THAT(withoutOpacity(part("xijun").children(), 0), testing::IsEmpty());
    // No patch is left behind this way, so its swabbing must not turn up in the rest of the game.
    EXPECT_THAT(playToTheEnd(), testing::Not(testing::Contains(NongBaoSwabPatch)));
}

TEST_F(NongBaoXiJunTest, ADroppedLampKeepsTheCountdownAndRulesTheSteriliserOut) {
    // Owned from the start, so the tap further down cannot open the shop and its refusal comes
    // from the running countdown.
    own("shajunji");
    startAt(NongBaoChooseTool);
    takeLamp();
    finger().up();
    game().wait(0.4);
    finger().tap(tray().tool("shajunji"));
    EXPECT_TRUE(events.heard("cuowutishi.mp3"));
    EXPECT_EQ(dentist().hintedTool(), &tray().tool("shajundeng"));
    // Picked up directly and not through takeLamp(), which would reset the start. The time below
    // counts from the first grip and so shows that dropping the lamp did not stop the clock.
    pickUp(tray().tool("shajundeng"));
    waitUntil(5.65);
    EXPECT_EQ(view().step(), NongBaoFlee);
}

TEST_F(NongBaoXiJunTest, EachBlisterOpensItsWoundAndTheBarCountsTheWounds) {
    startAt(NongBaoPrick);
    const NodeList wounds = part("shangkou").children();
    for (const Node& wound : wounds) {
        ASSERT_EQ(dentist().hintedTool(), &tray().tool("zhen"));
        pickUp(tray().tool("zhen"));
        EXPECT_FALSE(wound.isVisible());
        // The blister and its wound share a tag.
        rub(part("nongbao").child("nongbao", wound.tag()), 1);
        EXPECT_TRUE(wound.isVisible());
        finger().up();
        // The hint for the next blister returns between 1.1 and 1.3 seconds after the release.
        game().wait(1.1);
        EXPECT_FALSE(hasHint());
        game().wait(0.2);
    }
    pickUp(tray().tool("mianbang"));
    rub(wounds.back(), 1);
    EXPECT_NEAR(barPercent(), 100.0f / static_cast<float>(wounds.size()), 0.1);
    // Goes over the last wound a second time, which must do no harm, and ends the step with the
    // others.
    for (const Node& wound : wounds) {
        rub(wound, 1);
    }
    EXPECT_EQ(view().step(), NongBaoMedicinePage);
}

TEST_F(NongBaoXiJunTest, TheMedicineIsDippedRubbedInAndEndsTheGameOnce) {
    startAt(NongBaoLoadStick);
    const Node& bottle = tray().tool("xiaoyanyao_ping");
    pickUp(tray().tool("xiaoyanyao"));
    rub(bottle, 1);
    // The stick has touched the bottle and moved on, but it is loaded only when let go.
    finger().move({340, 900});
    EXPECT_EQ(view().step(), NongBaoLoadStick);
    finger().up();
    game().wait(0.7);
    // While the stick is being dipped, a tap on the bottle is ignored without the sound for a
    // wrong tool. A quarter of a second later the bottle can be picked up.
    finger().tap(bottle);
    EXPECT_FALSE(events.heard("cuowutishi.mp3"));
    EXPECT_EQ(view().step(), NongBaoDip);
    game().wait(0.25);

    pickUp(bottle);
    rub(part("fayan"), 42);
    EXPECT_EQ(view().step(), NongBaoMedicate);
    rub(part("fayan"), 1);
    game().wait(2.9);
    EXPECT_EQ(view().step(), NongBaoClose);
    game().wait(2);
    EXPECT_EQ(view().step(), NongBaoEnd);
    EXPECT_FALSE(mouth().child("nongbaoxijun").isVisible());
    // The last step is reached, but the cure is not counted yet. The finger has been down all
    // along, and its release must not make the cure count twice.
    EXPECT_EQ(timesCured(JiBingId::kAbscess), 0);
    finger().up();
    game().wait(5);
    EXPECT_EQ(timesCured(JiBingId::kAbscess), 1);
}

} // namespace
} // namespace veltrow
