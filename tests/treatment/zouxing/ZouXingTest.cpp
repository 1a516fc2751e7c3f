/*
 * Plays the treatment of misaligned teeth: brushing, swabbing, fitting the brackets, fixing the
 * wire and polishing. Each test calls reach() to start the treatment and arrive at its step, then
 * works with use() or brush() for whole drags, or with pickUp() and rub() where the finger has to
 * stay down between checks. Progress shows in the step, the bar and the opacity of nodes, so most
 * checks read one of these just before and just after the deciding move.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "services/GouMaiView.h"
#include "support/TreatmentTest.h"

#include <algorithm>

namespace veltrow {
namespace {

using enum GAME_STEP;

class ZouXingTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kOfficeWorker, {JiBingId::kMisalignedTeeth});
        playTo(step);
    }

    /// One whole drag with that many moves on the target.
    void use(const Node& tool, const Node& target, int moves) {
        // pickUp() must come first, because rub() only moves the finger that is already down. The
        // wait after the release gives the tool time to settle before the next drag.
        pickUp(tool);
        rub(target, moves);
        finger().up();
        game().wait(0.35);
    }

    void brush(const Node& tool, int moves) { use(tool, mouth().child("zui1"), moves); }
};

TEST_F(ZouXingTest, ThePasteTakesAHundredMovesAndItsJarHandsItOutToo) {
    reach(ZouXingPolish);
    // Each move is worth one percent, so 99 moves leave the bar at 99 and the step open.
    use(tray().tool("paoguanggao"), mouth().child("zui2"), 99);
    EXPECT_EQ(barPercent(), 99);
    EXPECT_TRUE(hasHint());

    pickUp(tray().tool("paoguanggao_ping"));
    EXPECT_EQ(tray().getDropNode(), &tray().tool("paoguanggao"));
    // A move away from the teeth adds nothing. The next one, on a different part of the mouth than
    // the first 99, brings the bar to 100.
    finger().move({20, 900});
    EXPECT_EQ(barPercent(), 99);
    rub(mouth().child("zuizhong"), 1);
    EXPECT_EQ(view().step(), ZouXingSparkle);
}

TEST_F(ZouXingTest, LeavingDuringTheSparkleSilencesIt) {
    reach(ZouXingSparkle);
    game().wait(1);
    ASSERT_THAT(audio().loops(), testing::Not(testing::IsEmpty()));
    finger().tap(game().node("map"));
    // Long enough for a sound that was still to be started by the sparkle to show up in the loops.
    game().wait(5);
    EXPECT_THAT(audio().loops(), testing::IsEmpty());
}

TEST_F(ZouXingTest, EachBrushLiesInTheMouthUntilItHasReachedItsMark) {
    // The second brush has to be owned, or it could not be used in the second round.
    own("yashua");
    // The first brush needs 85 moves and the second 35. The progress outlasts the release: 84 + 1
    // and 34 + 1 both finish the step, the last move being made with the brush that was left
    // lying.
    for (const auto& [tag, moves] : {std::pair{1, 85}, {2, 35}}) {
        SCOPED_TRACE(tag);
        reach(ZouXingBrush);
        const Node& lying = tray().tool("yashua" + std::to_string(tag) + "_tuo");
        brush(tray().tool("yashua", tag), moves - 1);
        EXPECT_EQ(view().step(), ZouXingBrush);
        EXPECT_EQ(lying.opacity(), 255);
        EXPECT_LT(distance(centreOf(lying), finger().position()), 1);

        brush(lying, 1);
        EXPECT_EQ(view().step(), ZouXingBracesPage);
        EXPECT_EQ(lying.opacity(), 0);
    }
}

TEST_F(ZouXingTest, ABrushLeftUnderTheButtonsCanBePickedUpAgain) {
    reach(ZouXingBrush);
    // The brush is let go at a place covered by buttons; the touch there must still reach the
    // brush.
    finger().drag(tray().tool("yashua", 1), {50, 1160}, 1);
    game().wait(1);
    pickUp(tray().tool("yashua1_tuo"));
    EXPECT_NE(tray().getDropingView(), nullptr);
}

TEST_F(ZouXingTest, ThePremiumBrushCosts500) {
    // 510 and not 500, so that the 10 left over tell paying the price from emptying the purse.
    options.saved.emplace("jinbi", 510);
    reach(ZouXingBrush);
    finger().tap(tray().tool("yashua", 2));
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    EXPECT_EQ(store().getInt("jinbi"), 10);
    EXPECT_TRUE(store().getBool("gongjuyashua_open"));
}

TEST_F(ZouXingTest, BrushingTooLongDrawsBloodThatTheSwabWipesOff) {
    reach(ZouXingBrush);
    const NodeList blood = mouth().child("xue").children();
    pickUp(tray().tool("yashua", 1));
    // 120 moves in one drag draw no blood and the 121st shows all the spots at once. The 50 after
    // that must not play the sound again, hence the count of 1.
    rub(mouth().child("zui"), 120);
    EXPECT_TRUE(visibleOnes(blood).empty());
    rub(mouth().child("zui"), 1);
    EXPECT_TRUE(hiddenOnes(blood).empty());
    rub(mouth().child("zui"), 50);
    EXPECT_EQ(gaugeValue(), 314);
    EXPECT_EQ(std::ranges::count(events.sounds(), "m_zhenduan/a1.mp3"), 1);
    finger().up();

    playTo(ZouXingSwab);
    pickUp(tray().tool("mianbang"));
    for (const Node& spot : blood) {
        // An opacity of 15 after twelve moves fits a loss of 20 a move from 255 (255 - 240), so
        // the thirteenth wipes the spot off. The step is read before that move, so it must hold
        // for the last spot too.
        rub(spot, 12);
        EXPECT_EQ(spot.opacity(), 15);
        EXPECT_EQ(view().step(), ZouXingSwab);
        rub(spot, 1);
    }
    EXPECT_EQ(view().step(), ZouXingSwabbed);
}

TEST_F(ZouXingTest, EachToothWantsOneShapeAndADragFitsOneBracket) {
    reach(ZouXingFitBraces);
    std::vector<int> teeth;
    NodeList outlines;
    for (const Node& shape : mouth().child("zouxing/waixing").children()) {
        for (Node& outline : visibleOnes(shape.children())) {
            teeth.push_back(outline.tag());
            outlines.emplace_back(outline);
        }
    }
    // Exactly one outline is visible for each of the four teeth, whichever shape it belongs to. An
    // opacity of 100 marks an outline that is still empty.
    ASSERT_THAT(teeth, testing::UnorderedElementsAre(1, 2, 3, 4));

    const Node& first = outlines.front();
    const int shape = first.parent()->tag();
    // Picks a wrong shape out of the three: 1 gives 2, 2 gives 3 and 3 gives 1.
    use(tray().tool("waixing", shape % 3 + 1), first, 1);
    EXPECT_EQ(first.opacity(), 100);

    // Every round drags one bracket with three moves, and the assertion at the top of the next
    // round finds just one outline fewer. So the spare moves fit nothing, and front() is never
    // called on an empty list.
    for (std::size_t left = withOpacity(outlines, 100).size(); left > 0; --left) {
        const NodeList empty = withOpacity(outlines, 100);
        ASSERT_EQ(empty.size(), left);
        const Node& bracket = tray().tool("waixing", empty.front().get().parent()->tag());
        // The bracket's tool has no "duigou" while an outline of its shape is still empty; it gets
        // one when the last is filled.
        EXPECT_EQ(bracket.find("duigou"), nullptr);
        use(bracket, empty.front(), 3);
    }
    EXPECT_NE(tray().tool("waixing", shape).find("duigou"), nullptr);
    EXPECT_EQ(view().step(), ZouXingWirePage);
}

TEST_F(ZouXingTest, TheWireIsFixedOnlyInOrderAndEndsTheGameAtItsRelease) {
    reach(ZouXingFixWire);
    const NodeList pieces = mouth().child("zouxing/tiesi").children();
    // Starting with the last piece must fix nothing, however many moves it gets.
    use(tray().tool("tiesi"), pieces.back(), 3);
    EXPECT_TRUE(withOpacity(pieces, 255).empty());
    EXPECT_TRUE(hasHint());

    pickUp(tray().tool("tiesi"));
    // One hold goes over all pieces in their order, with one move each. The step changes only at
    // the release that follows.
    for (const Node& piece : pieces) {
        rub(piece, 1);
    }
    EXPECT_EQ(view().step(), ZouXingFixWire);
    finger().up();
    EXPECT_EQ(view().step(), ZouXingEnd);
    game().wait(5);
    EXPECT_EQ(timesCured(JiBingId::kMisalignedTeeth), 1);
}

} // namespace
} // namespace veltrow
