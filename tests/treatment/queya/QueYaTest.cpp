/*
 * Fits new teeth into the gaps and checks how this treatment shares the row of teeth with the one
 * for broken teeth. A tooth counts as whole at opacity 255, and both tests tell gaps from teeth by
 * that.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class QueYaTest : public TreatmentTest {
protected:
    NodeList teeth() { return mouth().child("yachi/ya").children(); }
};

TEST_F(QueYaTest, ADragFitsOneToothAndTheLastEndsTheGameAtItsRelease) {
    treat(BingRenId::kDog, {JiBingId::kMissingTooth});
    playTo(QueYaNewTeeth);
    game().wait(0.1);
    const NodeList gaps = withoutOpacity(teeth(), 255);
    ASSERT_EQ(gaps.size(), 2U);
    const Node& upper = gaps[0];
    const Node& lower = gaps[1];
    // Holds two heights, not a point: x is the upper tooth's resting height and y the lower one's.
    const Vec2 homes{upper.y(), lower.y()};

    pickUp(tray().tool("yachi"));
    rub(upper, 1);
    // A fitted tooth starts a little off its place, the upper one below and the lower one above,
    // and then settles back.
    EXPECT_LT(upper.y(), homes.x);
    // Still the same drag, which has used up its one tooth, so the second gap stays open.
    rub(lower, 1);
    finger().up();
    game().wait(1);
    EXPECT_EQ(upper.opacity(), 255);
    EXPECT_EQ(lower.opacity(), 1);
    EXPECT_EQ(dentist().hintedTool(), &tray().tool("yachi"));

    pickUp(tray().tool("yachi"));
    rub(lower, 1);
    EXPECT_GT(lower.y(), homes.y);
    game().wait(0.5);
    EXPECT_EQ((Vec2{upper.y(), lower.y()}), homes);
    EXPECT_EQ(view().step(), QueYaNewTeeth);
    finger().up();
    EXPECT_EQ(view().step(), QueYaEnd);
}

TEST_F(QueYaTest, BrokenAndMissingTeethAreMendedInEitherOrder) {
    const std::pair<int, GAME_STEP> broken{JiBingId::kBrokenTooth, DuanLieEnd};
    const std::pair<int, GAME_STEP> missing{JiBingId::kMissingTooth, QueYaEnd};
    const auto wholeTeeth = [this] { return withOpacity(visibleOnes(teeth()), 255).size(); };
    for (const auto& [first, second] : {std::pair{broken, missing}, std::pair{missing, broken}}) {
        treat(BingRenId::kOfficeWorker, {first.first, second.first});
        // Each illness takes two teeth away: 12 are whole at first, 14 after one cure and 16 after
        // both.
        EXPECT_EQ(wholeTeeth(), 12U);
        playTo(first.second);
        EXPECT_EQ(wholeTeeth(), 14U);
        playTo(second.second);
        EXPECT_EQ(wholeTeeth(), 16U);
    }
}

} // namespace
} // namespace veltrow
