/*
 * Treats plaque around the water in the mouth: filling it with the water gun, which may be put
 * down on the way, and sucking it out again. A gun that was let go lies where the finger left it
 * as a node of its own, so the tests pick up that one or ask for the hinted tool.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/audio/Audio.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class YaGouTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kCat, {JiBingId::kPlaque});
        playTo(step);
    }
    Node& water() { return mouth().child("shui"); }
};

TEST_F(YaGouTest, TheWaterTakesTwentySixMovesAndSurvivesPuttingTheGunDown) {
    reach(YaGouFillWater);
    pickUp(tray().tool("shuiqiang"));
    rub(water(), 10);
    finger().up();
    game().wait(0.5);
    const Node& lying = tray().tool("shuiqiang_tuo");
    EXPECT_LT(distance(lying.worldPosition(), finger().position()), 1);
    EXPECT_THAT(audio().loops(), testing::IsEmpty());

    pickUp(lying);
    // The 10 moves made before the gun was put down still count: with these 15 the water is at
    // 251, and the 26th move fills it.
    rub(water(), 15);
    EXPECT_EQ(water().opacity(), 251);
    rub(water(), 1);
    EXPECT_EQ(view().step(), YaGouWaterFull);
    EXPECT_EQ(lying.opacity(), 0);
}

TEST_F(YaGouTest, AGunLetGoOffTheScreenOrUnderTheGearCanBePickedUpAgain) {
    reach(YaGouFillWater);
    for (const Vec2 place : {Vec2{-400, 300}, Vec2{50, 1160}, Vec2{2000, -900}}) {
        // Asked anew each round, because after the first release another node lies there to be
        // picked up.
        const Node* gun = dentist().hintedTool();
        ASSERT_NE(gun, nullptr);
        pickUp(*gun);
        ASSERT_NE(tray().getDropingView(), nullptr);
        finger().move(place);
        finger().up();
        game().wait(0.5);
    }
    playToTheEnd();
}

TEST_F(YaGouTest, TheSuctionEmptiesTheMouthByItself) {
    reach(YaGouSuck);
    EXPECT_THAT(audio().loops(), testing::ElementsAre("m_zhenliao/xishui.mp3"));
    // No finger is involved; time alone empties the mouth, and the step ends within the half
    // second that follows.
    game().wait(3);
    EXPECT_EQ(water().opacity(), 0);
    EXPECT_EQ(mouth().child("yagou_zha").childAt(0).opacity(), 0);
    EXPECT_EQ(barPercent(), 100);
    game().wait(0.5);
    EXPECT_EQ(view().step(), YaGouEnd);
}

} // namespace
} // namespace veltrow
