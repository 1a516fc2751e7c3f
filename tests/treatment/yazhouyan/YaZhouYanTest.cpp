/*
 * Plays the periodontitis treatment of one patient and checks what the game shows from the
 * pricking of the blisters to the cure. The tests begin with startAt(), which starts the treatment
 * and lets playTo() pass the earlier steps; from there they drag the tools themselves and read the
 * step, opacities, hints and looping sounds. Where a number of moves decides, they check one move
 * short of the change and then the move that makes it.
 */
#include "app/HeadLayer.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class YaZhouYanTest : public TreatmentTest {
protected:
    void startAt(GAME_STEP step) {
        treat(BingRenId::kOldMan, {JiBingId::kPeriodontitis});
        playTo(step);
    }

    // Takes the first child with that tag; at(0) throws if there is none.
    Node& blister(int tag) { return withTag(mouth().child("yazhouyan/nongpao").children(), tag).at(0); }
    NodeList wounds() { return mouth().child("yazhouyan/shangkou").children(); }

    /// One touch of the placed forceps, with that many moves.
    void rock(int moves) {
        // The handle's place is read once, before the touch, so every move is worked out from the
        // same point even if the forceps shift while they are rocked.
        const Vec2 handle = centreOf(view().ui().child("qianzi").childAt(0));
        finger().down(handle);
        for (int i = 0; i < moves; ++i) {
            finger().move(dentist().wiggled(handle));
        }
        finger().up();
    }
};

TEST_F(YaZhouYanTest, EachDragPricksOneBlisterEvenIfTheFingerStaysDown) {
    startAt(YaZhouYanPrick);
    const Node& needle = tray().tool("zhen");
    pickUp(needle);
    rub(blister(2), 1);
    // The finger is still down from the first prick, so this must do nothing: blister 1 stays
    // opaque and only the wound with tag 2 shows.
    rub(blister(1), 1);
    EXPECT_EQ(blister(1).opacity(), 255);
    ASSERT_EQ(visibleOnes(wounds()).size(), 1U);
    EXPECT_EQ(visibleOnes(wounds()).front().get().tag(), 2);

    // The two waits fall on either side of the end of the prick: at 1.1 s the needle is hidden and
    // its sound loops, at 1.3 s the hint is back and the loop is over.
    game().wait(1.1);
    EXPECT_EQ(needle.opacity(), 0);
    EXPECT_FALSE(hasHint());
    EXPECT_THAT(audio().loops(), testing::ElementsAre("m_zhenliao/zhen.mp3"));
    game().wait(0.2);
    EXPECT_EQ(dentist().hintedTool(), &needle);
    EXPECT_THAT(audio().loops(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(blister(2).scale().x, 0.4f);
    finger().up();
    game().wait(0.4);

    pickUp(needle);
    rub(blister(2), 1);
    EXPECT_EQ(needle.opacity(), 255) << "a pricked blister is no target";
    // Touching the pricked blister has not used up this drag, so the same hold can still prick
    // blister 1, the last one needed for the step.
    rub(blister(1), 1);
    game().wait(1.3);
    finger().up();
    EXPECT_EQ(view().step(), YaZhouYanCleanWounds);
    EXPECT_EQ(dentist().hintedTool(), &tray().tool("mianbang"));
}

TEST_F(YaZhouYanTest, TheSwabIsDoneAtTheReleaseAfterTheLastWound) {
    startAt(YaZhouYanCleanWounds);
    for (const Node& wound : wounds()) {
        pickUp(tray().tool("mianbang"));
        rub(wound, 1);
        // Checked before the release, so in the last round it shows that rubbing the last wound is
        // not enough by itself.
        EXPECT_EQ(view().step(), YaZhouYanCleanWounds);
        finger().up();
        game().wait(0.4);
    }
    EXPECT_EQ(view().step(), YaZhouYanMagnifierPage);
}

TEST_F(YaZhouYanTest, TheToothComesOutCleanlyOnlyInTheGoodZone) {
    startAt(YaZhouYanRock);
    rock(84);
    EXPECT_EQ(view().step(), YaZhouYanRock);
    EXPECT_TRUE(hasHint());
    // Moves add up over separate touches: 84 + 1 reaches the 85 that bring the tooth out.
    rock(1);
    EXPECT_EQ(view().step(), YaZhouYanToothOut);
    game().wait(0.55);
    EXPECT_EQ(view().step(), YaZhouYanMedicinePage);

    // Each close-up starts afresh.
    playTo(YaZhouYanRock);
    // 120 is the last count without blood. Had the 85 moves of the first close-up been kept, the
    // total would be 205 and blood would show.
    rock(120);
    EXPECT_FALSE(view().ui().child("xue").isVisible());
    game().wait(0.55);
    EXPECT_EQ(view().step(), YaZhouYanMedicinePage);
}

TEST_F(YaZhouYanTest, RockingTooHardAddsTheSwabBeforeTheMedicine) {
    startAt(YaZhouYanRock);
    // One move beyond the 120 that still pass, which leads to the swab page instead of the
    // medicine page.
    rock(121);
    game().wait(0.55);
    EXPECT_EQ(view().step(), YaZhouYanSwabPage);

    // The rows stand in the order of play, since playTo() goes from one to the next. Each patch
    // needs 43 moves: 42 leave the step as it is, and one more ends it with the finger still down.
    const std::tuple<GAME_STEP, const char*, const char*, GAME_STEP> rubs[] = {
        {YaZhouYanSwab, "mianbang", "xue", YaZhouYanSwabbed},
        {YaZhouYanMedicate, "xiaoyanyao_ping", "hongzhong", YaZhouYanMedicated}};
    for (const auto& [step, tool, patch, next] : rubs) {
        SCOPED_TRACE(patch);
        playTo(step);
        pickUp(tray().tool(tool));
        EXPECT_EQ(barPercent(), 0);
        rub(view().ui().child(patch), 42);
        EXPECT_EQ(view().step(), step);
        rub(view().ui().child(patch), 1);
        EXPECT_EQ(view().step(), next);
        game().wait(2);
        finger().up();
        EXPECT_NE(dentist().hintedTool(), nullptr);
    }

    playTo(YaZhouYanRock);
    rock(200);
    EXPECT_EQ(gaugeValue(), 312);
}

TEST_F(YaZhouYanTest, TheMagnifierComesBackUnderAVisibleHandUntilNoBlisterIsLeft) {
    startAt(YaZhouYanBack);
    playTo(YaZhouYanSearch);
    ASSERT_TRUE(hasHint());
    EXPECT_TRUE(tray()
                    .tool("fangdajing")
                    .worldBox()
                    .contains(HeadLayer::getInstance().childAt(0).position() - Vec2{0, 25}));
    playTo(YaZhouYanEnd);
    EXPECT_THAT(visibleOnes(mouth().child("yazhouyan/nongpao").children()), testing::IsEmpty());
    // The cure is counted between 2.4 and 7.4 seconds after the end step is reached, and only
    // once.
    game().wait(2.4);
    EXPECT_EQ(timesCured(JiBingId::kPeriodontitis), 0);
    game().wait(5);
    EXPECT_EQ(timesCured(JiBingId::kPeriodontitis), 1);
}

} // namespace
} // namespace veltrow
