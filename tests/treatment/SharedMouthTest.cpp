/*
 * Treats several illnesses in one mouth, in four different orders, to show that no mini-game
 * leaves anything behind for the next. For the illnesses with a water step, expectFreshWater first
 * counts the moves needed to fill the mouth, which would come out lower if old water were left.
 * The autoplayer then finishes each game, and the water, the blood nodes and the looping sounds
 * are checked before the next one begins.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

constexpr int kPlaque = JiBingId::kPlaque;
constexpr int kBraces = JiBingId::kMisalignedTeeth;
constexpr int kBreath = JiBingId::kBadBreath;
constexpr int kCalculus = JiBingId::kCalculus;

class SharedMouthTest : public TreatmentTest, public testing::WithParamInterface<std::vector<int>> {
protected:
    /// Also from where the gun was put down.
    void expectFreshWater(GAME_STEP filling) {
        playTo(filling);
        const Node& water = mouth().child("shui");
        pickUp(tray().tool("shuiqiang"));
        rub(water, 10);
        finger().up();
        game().wait(0.5);
        ASSERT_EQ(dentist().hintedTool(), &tray().tool("shuiqiang_tuo"));
        // The gun is taken up again from its holder and the count goes on: 10 moves before and 15
        // now leave the step unchanged, and the 26th ends it.
        pickUp(tray().tool("shuiqiang_tuo"));
        rub(water, 15);
        EXPECT_EQ(view().step(), filling);
        rub(water, 1);
        EXPECT_NE(view().step(), filling);
        finger().up();
    }
};

TEST_P(SharedMouthTest, EachGameFindsTheMouthEmptyAndLeavesItClean) {
    const std::map<int, GAME_STEP> fillings{
        {kPlaque, YaGouFillWater}, {kBreath, KouChouFillWater}, {kCalculus, YaJieShiFillWater}};
    player().habits.isCareless = true;
    treat(BingRenId::kRabbit, GetParam());
    for (const int illness : GetParam()) {
        SCOPED_TRACE("illness " + std::to_string(illness));
        // The braces have no entry in the map, so that game is played without the water check.
        if (fillings.contains(illness)) {
            expectFreshWater(fillings.at(illness));
        }
        ASSERT_TRUE(player().playUntil([&] { return timesCured(illness) == 1; })) << player().whereabouts();
        EXPECT_LE(mouth().child("shui").opacity(), 1);
        EXPECT_THAT(withoutOpacity(visibleOnes(mouth().child("xue").children()), 0), testing::IsEmpty());
        EXPECT_THAT(audio().loops(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, SharedMouthTest,
                         testing::Values(std::vector{kPlaque, kBreath, kCalculus},
                                         std::vector{kCalculus, kBreath, kPlaque},
                                         std::vector{kBraces, kCalculus, kPlaque},
                                         std::vector{kBreath, kBraces, kCalculus}));

} // namespace
} // namespace veltrow
