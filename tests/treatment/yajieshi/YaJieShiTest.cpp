/*
 * Treats calculus with a liquid that has to be spat out in time. A tap on the lips starts the
 * gargle and a later one ends it: too early is ignored, too late leaves cracks that add a repair
 * step. expectSafeWindowFrom() plays a new game for each moment tried, so the ordinary and the
 * premium liquid share one check.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "services/GouMaiView.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class YaJieShiTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kCow, {JiBingId::kCalculus});
        playTo(step);
    }
    Node& lips() { return view().patient().child("dazui/zui"); }

    /// A tap before `soonest` is not taken, one before 3 s is harmless, and a later one leaves cracks.
    void expectSafeWindowFrom(double soonest) {
        // From 2 these are 2.05, 2.9 and 3.05 seconds: just allowed, just harmless and just too
        // late.
        for (const double seconds : {soonest + 0.05, 2.9, 3.05}) {
            SCOPED_TRACE(seconds);
            reach(YaJieShiCloseMouth);
            finger().tap(lips());
            const double start = game().time();
            // A tenth of a second too early, so the gargle must go on.
            game().wait(soonest - 0.1);
            finger().tap(lips());
            EXPECT_EQ(view().step(), YaJieShiGargle);
            EXPECT_FALSE(mouth().isVisible());
            // Counts from the tap that began the gargle, so the time already waited is taken off.
            game().wait(start + seconds - game().time());
            finger().tap(lips());
            EXPECT_EQ(view().step(), YaJieShiSpit);
            EXPECT_THAT(audio().loops(), testing::IsEmpty());
            EXPECT_EQ(game().shows("yajieshi/liehen"), seconds > 3);
            EXPECT_EQ(playToTheEnd().contains(YaJieShiRepair), seconds > 3);
        }
    }
};

TEST_F(YaJieShiTest, TheOrdinaryLiquidMustBeSpatOutInTheThirdSecond) {
    expectSafeWindowFrom(2);
}

TEST_F(YaJieShiTest, ThePremiumLiquidMayBeSpatOutASecondSooner) {
    options.saved.emplace("jinbi", 550);
    reach(YaJieShiPlaceLiquid);
    finger().tap(tray().tool("rongjieye", 2));
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 50);

    // Plays the game of the purchase out first; the new games below must still have the better
    // liquid.
    playToTheEnd();
    expectSafeWindowFrom(1);
}

TEST_F(YaJieShiTest, AFingerHeldWhileTheGaugeRunsOutDoesNotSpitAgain) {
    reach(YaJieShiOpenMouth);
    finger().down(lips());
    game().wait(1.9);
    EXPECT_EQ(view().step(), YaJieShiOpenMouth);
    game().wait(1.5);
    // With no second tap the gargle ends by itself, and too late, so the cracks are there.
    EXPECT_EQ(view().step(), YaJieShiFillWater);
    finger().up();
    EXPECT_EQ(view().step(), YaJieShiFillWater);
    EXPECT_TRUE(game().shows("yajieshi/liehen"));
}

TEST_F(YaJieShiTest, TheBarCountsTheRepairedCracksFromNothing) {
    // Set before the game is played to this step, since the repair comes only when cracks were
    // left.
    player().habits.isCareless = true;
    reach(YaJieShiRepair);
    pickUp(tray().tool("xiufuye"));
    EXPECT_EQ(barPercent(), 0);
    float expected = 0;
    for (const Node& crack : mouth().child("yajieshi/liehen").children()) {
        rub(crack, 1);
        // Half the bar for each crack, which holds for two of them.
        expected += 50;
        EXPECT_EQ(barPercent(), expected);
    }
    EXPECT_EQ(view().step(), YaJieShiEnd);
}

} // namespace
} // namespace veltrow
