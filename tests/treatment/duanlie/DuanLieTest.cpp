/*
 * Mends broken teeth by hand, from grinding the edges through joining dots with a pen to hardening
 * the filling under a lamp. reach() plays up to the step under test, then counted moves do the
 * work and the opacity of the nodes shows how far it has got. A tool in the hand has to be let go
 * before another can be picked up, and letGo() also waits until the hint and the tray can be
 * checked.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "engine/widget/DrawNode.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;
using testing::IsEmpty;

class DuanLieTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kRabbit, {JiBingId::kBrokenTooth});
        playTo(step);
        game().wait(0.5);
    }
    Node& dot(int tag) { return mouth().child("duanlie_dian").childByTag(tag); }
    // Both ends are included, so joinDots(10, 10) touches a single dot.
    void joinDots(int from, int to) {
        for (int tag = from; tag <= to; ++tag) {
            rub(dot(tag), 1);
        }
    }
    void letGo() {
        finger().up();
        game().wait(0.5);
    }
    // Looks through the whole game, so a DrawNode used for anything else would count as the band
    // too.
    bool hasRubberBand() { return game().find<DrawNode>() != nullptr; }
    int mouldOpacity(int index) { return mouth().child("duanlie/buya").childAt(index).opacity(); }
};

TEST_F(DuanLieTest, ThirteenMovesGrindAnEdgeAwayAndTheGrinderHumsOnlyInTheHand) {
    reach(DuanLieGrind);
    // The patch that is rubbed and the edge that fades are different nodes, paired by their tag.
    for (const Node& patch : mouth().child("duanlie/damo").children()) {
        const Node& edge = mouth().child("duanlie/duanlie").childByTag(patch.tag());
        EXPECT_EQ(dentist().hintedTool(), &tray().tool("damoqi"));
        pickUp(tray().tool("damoqi"));
        rub(patch, 12);
        // Twelve moves take off 241, about 20 each. The 14 left are less than one move's worth,
        // and the thirteenth must stop at 0.
        EXPECT_EQ(edge.opacity(), 14);
        EXPECT_THAT(audio().loops(), testing::SizeIs(1));
        rub(patch, 1);
        EXPECT_EQ(edge.opacity(), 0);
        letGo();
        EXPECT_THAT(audio().loops(), IsEmpty());
    }
    EXPECT_EQ(barPercent(), 100);
    EXPECT_EQ(view().step(), DuanLieJoinDots);
}

TEST_F(DuanLieTest, ThePenJoinsTheDotsInOrderAndGoesOnWhereItWasLetGo) {
    reach(DuanLieJoinDots);
    const Node& pen = tray().tool("bi");
    pickUp(pen);
    // Dot 6 is out of turn. Had it counted, or stood in for dot 1, the next dot would have
    // appeared.
    rub(dot(6), 1);
    EXPECT_FALSE(dot(2).isVisible());
    joinDots(1, 3);
    EXPECT_TRUE(hasRubberBand());
    // Three joined dots make two lines; the band from the last dot to the pen is a separate node.
    EXPECT_EQ(visibleOnes(mouth().child("duanlie_xian").children()).size(), 2U);
    letGo();
    EXPECT_EQ(dot(3).opacity(), 254);
    EXPECT_FALSE(dot(4).isVisible());
    EXPECT_EQ(dentist().hintedTool(), &pen);

    pickUp(pen);
    EXPECT_TRUE(dot(4).isVisible());
    // A single action shows that hiding the dot and showing it again did not stack a second
    // animation on it.
    EXPECT_EQ(dot(4).actionCount(), 1);
    EXPECT_FALSE(hasRubberBand());
    joinDots(4, 5);
    // Dot 5 ends the first outline, so no band leads on from it to dot 6.
    EXPECT_FALSE(hasRubberBand());
    joinDots(6, 9);
    letGo();
    EXPECT_EQ(dot(1).opacity(), 0);
    // Nine dots complete only the first mould. The second waits for dot 10, even though that takes
    // a drag of its own.
    EXPECT_EQ(mouldOpacity(0), 255);
    EXPECT_EQ(mouldOpacity(1), 0);
    EXPECT_EQ(view().step(), DuanLieJoinDots);

    pickUp(pen);
    joinDots(10, 10);
    letGo();
    EXPECT_EQ(mouldOpacity(1), 255);
    EXPECT_EQ(view().step(), DuanLieFillerPage);
}

TEST_F(DuanLieTest, AToolTakenTooSoonOrTooLateWobblesBackToRestAndLeavesTheHint) {
    struct Case {
        GAME_STEP step;
        const char* wrong;
        const char* right;
    };
    reach(DuanLieGrind);
    // One game runs through all rows, so they must stay in the order of play. The pen and the lamp
    // are taken too soon, the grinder too late.
    for (const auto& [step, wrong, right] : {Case{DuanLieGrind, "bi", "damoqi"},
                                             {DuanLieJoinDots, "damoqi", "bi"},
                                             {DuanLieFill, "deng", "tianchong"}}) {
        playTo(step);
        // Read before the tap, because the wobble turns the tool.
        const float rest = tray().tool(wrong).rotation();
        // Without this, the sound of the row before would satisfy the check.
        events.clear();
        finger().tap(tray().tool(wrong));
        game().wait(1);
        EXPECT_TRUE(events.heard("cuowutishi.mp3")) << wrong;
        EXPECT_NEAR(tray().tool(wrong).rotation(), rest, 0.01) << wrong;
        EXPECT_EQ(dentist().hintedTool(), &tray().tool(right));
    }
}

TEST_F(DuanLieTest, TheLampComesInUnderTheFingerAndOneTapCuresTheTeeth) {
    reach(DuanLiePlaceLamp);
    pickUp(tray().tool("deng"));
    rub(mouth().child("zuizhong"), 1);
    EXPECT_EQ(view().step(), DuanLieLampIn);
    // The finger stays down while the lamp comes in, so the release falls after its arrival.
    game().wait(1.1);
    letGo();
    EXPECT_TRUE(hasHint());

    const Node& lamp = view().ui().child("deng");
    finger().tap(lamp);
    // The second tap must not switch again: one sound is expected for both.
    finger().tap(lamp);
    EXPECT_EQ(events.count("sound", "m_zhenliao/kaiguan.mp3"), 1);
    EXPECT_FALSE(hasHint());
    game().wait(3.2);
    EXPECT_EQ(view().step(), DuanLieCure);
    EXPECT_THAT(audio().loops(), IsEmpty());
    for (const Node& stage : mouth().child("duanlie").children()) {
        EXPECT_THAT(withoutOpacity(stage.children(), 0), IsEmpty()) << stage.name();
    }
    // The cure is counted once, between 2.1 and 2.4 seconds after this point, and not as soon as
    // the cure step begins.
    game().wait(2.1);
    EXPECT_EQ(timesCured(JiBingId::kBrokenTooth), 0);
    game().wait(0.3);
    EXPECT_EQ(timesCured(JiBingId::kBrokenTooth), 1);
}

} // namespace
} // namespace veltrow
