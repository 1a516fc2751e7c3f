/*
 * Treats yellow teeth up to the lamp: loading the brush, painting the patches and placing the
 * lamp, which can be bought in a better version. Each test plays to its step with reach() and then
 * handles the tools itself, reading the result from the step, the hint and the opacity of the
 * nodes.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/store/Store.h"
#include "services/GouMaiView.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class HuangYaTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kOfficeWorker, {JiBingId::kYellowTeeth});
        playTo(step);
    }
};

TEST_F(HuangYaTest, AWrongToolWobblesAndAMissedDropBringsTheHandBack) {
    reach(HuangYaLoadBrush);
    pickUp(tray().tool("shuazi_ping"));
    // A refused tool never gets into the hand. The bottle is what the painting step picks up, so
    // here it comes too early.
    EXPECT_EQ(tray().getDropingView(), nullptr);
    EXPECT_TRUE(events.heard("cuowutishi.mp3"));
    finger().up();

    finger().drag(tray().tool("shuazi"), {60, 900});
    game().wait(0.5);
    EXPECT_EQ(view().step(), HuangYaLoadBrush);
    EXPECT_EQ(dentist().hintedTool(), &tray().tool("shuazi"));
}

TEST_F(HuangYaTest, EachPatchTakesThirteenMovesAndTheLastEndsTheDrag) {
    reach(HuangYaPaint);
    pickUp(tray().tool("shuazi_ping"));
    for (const Node& patch : mouth().child("huangya/tuliao").children()) {
        rub(patch, 12);
        // Paint fades in by about 20 a move: 241 after twelve, and the thirteenth stops at 255
        // instead of passing it.
        EXPECT_EQ(patch.opacity(), 241);
        EXPECT_EQ(view().step(), HuangYaPaint);
        rub(patch, 1);
        EXPECT_EQ(patch.opacity(), 255);
    }
    EXPECT_EQ(barPercent(), 100);
    EXPECT_EQ(view().step(), HuangYaPainted);
    // The finger was never lifted, so the last patch itself must have taken the tool out of the
    // hand.
    EXPECT_EQ(tray().getDropingView(), nullptr);
}

TEST_F(HuangYaTest, ThePremiumLampIsBoughtOnceAndThenDragged) {
    // The lamp costs 200, which leaves 50.
    options.saved.emplace("jinbi", 250);
    reach(HuangYaPlaceLamp);
    const Node& lamp = tray().tool("ziwaideng", 2);
    finger().tap(lamp);
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 50);
    EXPECT_TRUE(store().getBool("gongjuziwaideng_open"));

    // The same node that opened the shop is now owned, so it can be dragged.
    finger().drag(lamp, mouth().child("zuizhong"));
    EXPECT_EQ(view().step(), HuangYaSwitchOn);
    EXPECT_EQ(view().ui().child("deng2").opacity(), 255);
}

} // namespace
} // namespace veltrow
