/*
 * Checks the tooth close-up that the caries and parasite games share: finding a marker with the
 * magnifier, drilling, filling, and pulling a tooth that was drilled too far. DrillGame maps the
 * shared stages to the steps of each game, so one set of tests runs for both. The fixture's reach
 * lets the autoplayer come to a stage, then work or rub makes an exact number of moves to pin down
 * the limits. Drilling branches: stopped in time it leads to the filling, and too many moves lead
 * to the forceps and a new tooth.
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

/// Caries and parasites, which drill, fill and pull alike.
struct DrillGame {
    const char* markers;
    int illness;
    int drillPrice;
    /// After a hundred moves.
    float furthestGauge;
    GAME_STEP search, placeDrill, drill, sound, fill, cracked, rock, newTooth, close;
};

// The values are matched by position, so the steps must keep the order of the fields. Here sound
// is QuChiFillerPage and cracked is QuChiForcepsPage, the two ways out of drilling.
constexpr DrillGame kCaries{"quchi",     JiBingId::kCaries, 400,        313,
                            QuChiSearch, QuChiPlaceDrill,   QuChiDrill, QuChiFillerPage,
                            QuChiFill,   QuChiForcepsPage,  QuChiRock,  QuChiNewTooth,
                            QuChiClose};
constexpr DrillGame kParasites{"jishengchong",
                               JiBingId::kParasites,
                               100,
                               405.4f,
                               JiShengChongSearch,
                               JiShengChongPlaceDrill,
                               JiShengChongDrill,
                               JiShengChongParasiteOut,
                               JiShengChongFill,
                               JiShengChongForcepsPage,
                               JiShengChongRock,
                               JiShengChongNewTooth,
                               JiShengChongClose};

class DrillCloseUpTest : public TreatmentTest, public testing::WithParamInterface<DrillGame> {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kOfficeWorker, {it.illness});
        playTo(step);
    }

    Node& part(std::string_view path) { return view().ui().child(path); }

    /// Takes hold of a placed tool, makes that many small moves and lets go.
    void work(const Node& tool, int moves) {
        // Taken once before the first move, so that all moves stay around the same point even if
        // the tool follows the finger.
        const Vec2 grip = centreOf(tool);
        finger().down(grip);
        for (int i = 0; i < moves; ++i) {
            finger().move(dentist().wiggled(grip));
        }
        finger().up(finger().position());
    }

    /// The ordinary or premium drill is deep enough after exactly that many moves.
    void expectDeepEnoughAfter(int moves, const Node& drill) {
        // One move short of the limit, to prove that it is exact: with 43, the first 42 leave the
        // hole not fully dark and the hint back on screen, and the last one completes it. The two
        // calls also show that progress outlasts letting go.
        work(drill, moves - 1);
        EXPECT_EQ(view().step(), it.drill);
        EXPECT_LT(part("yachi/heise").opacity(), 255);
        EXPECT_TRUE(hasHint());
        EXPECT_THAT(audio().loops(), testing::IsEmpty());

        work(drill, 1);
        EXPECT_EQ(part("yachi/heise").opacity(), 255);
        game().wait(1.3);
        EXPECT_EQ(view().step(), it.sound);
    }

    const DrillGame& it = GetParam();
};

TEST_P(DrillCloseUpTest, TheOrdinaryDrillIsDeepEnoughAfter43Moves) {
    reach(it.drill);
    expectDeepEnoughAfter(43, part("damoqi1"));
    EXPECT_NE(tray().tool("damoqi", 1).find("duigou"), nullptr);
}

TEST_P(DrillCloseUpTest, ThePremiumDrillIsBoughtHereAndIsOpenInTheOtherGame) {
    const DrillGame& other = it.illness == kCaries.illness ? kParasites : kCaries;
    // Enough for either drill but not for both: 450 - 400 leaves 50, short of the other's 100, and
    // 450 - 100 leaves 350, short of 400. The drill in the second game can therefore not have been
    // bought there.
    options.saved.emplace("jinbi", 450);
    treat(BingRenId::kDog, {it.illness, other.illness});
    playTo(it.placeDrill);
    finger().tap(tray().tool("damoqi", 2));
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 450 - it.drillPrice);

    playTo(it.drill);
    EXPECT_EQ(factsOf(part("jindu/bar")).picture, "m_zhenliao/tankuang/s_jindu_1.png");
    expectDeepEnoughAfter(18, part("damoqi2"));

    playTo(other.drill);
    // Needs no further purchase, since one drill serves both games.
    EXPECT_EQ(part("damoqi2").opacity(), 255);
}

TEST_P(DrillCloseUpTest, TheSixtiethMoveCracksTheToothWithOneCry) {
    reach(it.drill);
    const Vec2 grip = centreOf(part("damoqi1"));
    finger().down(grip);
    for (int move = 1; move <= 100; ++move) {
        finger().move(dentist().wiggled(grip));
        // Checked after every move, so the crack must appear at exactly the sixtieth and stay from
        // then on.
        ASSERT_EQ(part("yachi/liehen").isVisible(), move >= 60) << move;
    }
    EXPECT_NEAR(gaugeValue(), it.furthestGauge, 0.01);
    // The 40 moves after the crack must not repeat the cry.
    EXPECT_EQ(std::ranges::count(events.sounds(), "m_zhenduan/a1.mp3"), 1);
    finger().up();
    game().wait(1.3);
    EXPECT_EQ(view().step(), it.cracked);
}

TEST_P(DrillCloseUpTest, ADrillCarriedOffTheToothGoesNoDeeperAndCanBeFetchedBack) {
    reach(it.drill);
    // A single move takes the drill far from the tooth, so the gauge shows no more than that one
    // move. Reaching the filling afterwards proves that the autoplayer could fetch the drill back.
    finger().drag(part("damoqi1"), {5, 1205}, 1);
    EXPECT_FLOAT_EQ(gaugeValue(), 5.4f);
    EXPECT_TRUE(playToTheEnd().contains(it.fill));
}

TEST_P(DrillCloseUpTest, TheFillingTakes43MovesOverAnyNumberOfDrags) {
    reach(it.fill);
    pickUp(tray().tool("tianchong"));
    // The first grip ends one move short, at 99.2 percent. The tool has to be hinted again, and
    // the single move of the second grip then completes the filling.
    rub(part("tianchong"), 42);
    finger().up();
    game().wait(0.5);
    EXPECT_NEAR(barPercent(), 99.2, 0.1);
    ASSERT_EQ(dentist().hintedTool(), &tray().tool("tianchong"));

    pickUp(tray().tool("tianchong"));
    rub(part("tianchong"), 1);
    // Nothing is held any more: the tool leaves the hand with the last move, without the finger
    // being lifted.
    EXPECT_EQ(tray().getDropingView(), nullptr);
    game().wait(0.6);
    EXPECT_EQ(view().step(), it.close);
}

TEST_P(DrillCloseUpTest, AHundredRocksPullTheToothAndTheNewOneIsSpotless) {
    player().habits.isCareless = true;
    reach(it.rock);
    work(part("qianzi").childAt(0), 5);
    EXPECT_EQ(part("qianzi").rotation(), 4);
    // Rocking counts on the tooth as well as on the forceps, in one sum: 5 + 94 = 99 is not
    // enough, and one more makes the hundred.
    work(part("yachi"), 94);
    EXPECT_EQ(view().step(), it.rock);
    EXPECT_TRUE(hasHint());
    work(part("qianzi").childAt(0), 1);
    game().wait(0.8);
    EXPECT_EQ(view().step(), it.newTooth);

    playTo(it.close);
    EXPECT_EQ(part("yachi").opacity(), 255);
    EXPECT_EQ(factsOf(part("yachi")).picture, "m_zhenliao/da/ya.png");
    // Cracks and the drilled hole are children of the tooth, so none of them may still show on the
    // new one.
    EXPECT_TRUE(visibleOnes(part("yachi").children()).empty());
}

TEST_P(DrillCloseUpTest, EachMarkerGetsOneCloseUpAndTheEndIsReportedOnce) {
    reach(it.search);
    const NodeList markers = mouth().child(it.markers).children();
    pickUp(tray().tool("fangdajing"));
    finger().move(centreOf(markers[0]) - tray().tipOffset());
    // Passes over a second marker while the first one's close-up is opening. Two views are
    // expected, the mini-game and one close-up; a third would mean that the second marker had
    // opened its own.
    finger().slide(centreOf(markers[1]));
    finger().up();
    EXPECT_EQ(findAll<ZhiLiaoCaoZuoView>(game().scene()).size(), 2U);

    playTo(it.close);
    // Back at the search after the first close-up, one marker is left and nothing is reported yet;
    // the report comes with the last one.
    playTo(it.search);
    EXPECT_EQ(visibleOnes(markers).size(), 1U);
    EXPECT_EQ(timesCured(it.illness), 0);
    playToTheEnd();
    game().wait(5);
    EXPECT_EQ(timesCured(it.illness), 1);
}

TEST_P(DrillCloseUpTest, LeavingFromTheCloseUpCuresNothing) {
    reach(it.close);
    finger().tap(game().node("map"));
    // Long enough for a report still pending from the abandoned close-up to come through, if there
    // were one.
    game().wait(8);
    EXPECT_EQ(game().find<ZhiLiaoCaoZuoView>(), nullptr);
    EXPECT_EQ(timesCured(it.illness), 0);
}

INSTANTIATE_TEST_SUITE_P(Both, DrillCloseUpTest, testing::Values(kCaries, kParasites),
                         [](const auto& each) { return each.param.markers; });

} // namespace
} // namespace veltrow
