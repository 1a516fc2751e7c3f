/*
 * Checks the two powered tools, which run while a marker moves along a gauge and are judged by
 * where it stands when they are switched off. The Powered parameter names the nodes and steps of
 * each, so every test runs for both. switchOn plays up to the tool and starts it, switchOffAt
 * stops it at a chosen place, and the autoplayer finishes the rest. The tests then look at the
 * step, the cracks and the repair.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/audio/Audio.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

/// The lamp and the scaler follow the same rules.
struct Powered {
    int illness;
    const char* trayName;
    const char* stem;
    const char* dirt;
    const char* cracks;
    GAME_STEP switchOn;
    GAME_STEP running;
    GAME_STEP repair;
};

class PoweredToolTest : public TreatmentTest, public testing::WithParamInterface<Powered> {
protected:
    void switchOn() {
        treat(BingRenId::kModel, {GetParam().illness});
        playTo(GetParam().switchOn);
        finger().tap(tool());
    }
    Node& tool() { return dentist().placed(GetParam().stem); }
    /// Switches off with the marker at the first place it takes at or past x.
    void switchOffAt(float x) {
        finger().down(tool());
        // The marker moves on in steps, so it can stop a little past x: asking for 172 leaves it
        // at 173.4.
        ASSERT_TRUE(game().waitUntil([&] { return gaugeValue() >= x; }));
        finger().up();
    }
    bool isCracked() { return mouth().child(GetParam().cracks).childAt(0).isVisible(); }
};

TEST_P(PoweredToolTest, StoppedEarlyItWaitsAndInTheGoodZoneItEndsClean) {
    switchOn();
    // Too early: the step stays the same and the tool can be started again.
    switchOffAt(172);
    game().wait(1);
    EXPECT_EQ(view().step(), GetParam().running);
    EXPECT_NEAR(gaugeValue(), 173.4, 0.01);
    EXPECT_TRUE(hasHint());
    EXPECT_THAT(audio().loops(), testing::IsEmpty());

    finger().tap(tool());
    EXPECT_EQ(mouth().child(GetParam().dirt).childAt(0).opacity(), 0);
    // This stop still counts as good, while 247 in the test of the overrun cracks the teeth, so
    // the limit lies between the two.
    switchOffAt(245);
    EXPECT_FALSE(isCracked());
    EXPECT_FALSE(playToTheEnd().contains(GetParam().repair));
}

TEST_P(PoweredToolTest, ThePremiumVariantIsDoneSooner) {
    own(GetParam().trayName);
    switchOn();
    // The ordinary tool is still unfinished at 173.4; the bought one is done at 75 already.
    switchOffAt(75);
    EXPECT_NE(view().step(), GetParam().running);
    EXPECT_THAT(factsOf(view().ui().child("jindu/bar")).picture.value(), testing::EndsWith("s_jindu_1.png"));
}

TEST_P(PoweredToolTest, OverrunItCracksTheTeethAndTheyAreRepaired) {
    switchOn();
    switchOffAt(247);
    EXPECT_TRUE(isCracked());
    EXPECT_TRUE(playToTheEnd().contains(GetParam().repair));
    EXPECT_FALSE(isCracked());
}

TEST_P(PoweredToolTest, AFingerHeldPastTheEndDoesNotSwitchItOnAgain) {
    switchOn();
    // Forgets the sounds made so far, so that only those from the long hold onwards are checked.
    events.clear();
    switchOffAt(312);
    EXPECT_FALSE(events.heard("m_zhenliao/kaiguan.mp3"));
    EXPECT_THAT(audio().loops(), testing::IsEmpty());
    playToTheEnd();
    game().wait(10);
    EXPECT_EQ(timesCured(GetParam().illness), 1);
}

INSTANTIATE_TEST_SUITE_P(Both, PoweredToolTest,
                         testing::Values(Powered{JiBingId::kYellowTeeth, "ziwaideng", "deng",
                                                 "huangya/huangya", "huangya/liewen", HuangYaSwitchOn,
                                                 HuangYaShine, HuangYaRepair},
                                         Powered{JiBingId::kPlaque, "jieyaji", "jieyaji", "yagou/yagou",
                                                 "yagou/liewen", YaGouSwitchOn, YaGouScale, YaGouRepair}),
                         [](const auto& info) { return std::string(info.param.trayName); });

} // namespace
} // namespace veltrow
