/*
 * Treats bad breath: picking scraps of food out in a close-up, then spraying, with a rinse
 * afterwards in some cases. wave() holds the spray for an exact number of moves, and progress adds
 * up over several holds, which lets the tests find the very move that ends a step. Too much of the
 * ordinary spray makes the patient sick, and the premium one is rinsed in any case.
 */
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "clinic/NodeGroups.h"
#include "engine/audio/Audio.h"
#include "engine/store/Store.h"
#include "services/GouMaiView.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

class KouChouTest : public TreatmentTest {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kDog, {JiBingId::kBadBreath});
        playTo(step);
    }
    Node& spray() { return dentist().placed("penwu"); }
    /// Holds the spray for exactly that many moves.
    void wave(int moves) {
        // Taken once, so each wiggle is worked out from the same point and not from where the last
        // one ended.
        const Vec2 can = centreOf(spray());
        finger().down(can);
        for (int i = 0; i < moves; ++i) {
            finger().move(dentist().wiggled(can));
        }
        finger().up();
    }
};

TEST_F(KouChouTest, AScrapLetGoComesBackAndTheCloseUpEndsAtTheLastRelease) {
    reach(KouChouPickDirt);
    const NodeList scraps = view().ui().child("zanwu").children();
    const Node& dish = view().ui().child("panzi");
    pickUp(tray().tool("niezi"));
    rub(scraps.front(), 1);
    // The scrap in the tweezers is the one with opacity 0 in its old place; after the release all
    // of them must be back at 255.
    EXPECT_EQ(withOpacity(scraps, 0).size(), 1U);
    finger().up();
    game().wait(0.6);
    EXPECT_EQ(withOpacity(visibleOnes(scraps), 255).size(), scraps.size());
    EXPECT_TRUE(hasHint());

    pickUp(tray().tool("niezi"));
    // One drag clears all the scraps, each put into the dish before the next is touched.
    for (const Node& scrap : scraps) {
        rub(scrap, 1);
        rub(dish, 1);
    }
    EXPECT_EQ(dish.childCount(), scraps.size());
    EXPECT_EQ(view().step(), KouChouPickDirt);
    finger().up();
    // The closing is still on 2.9 seconds after the release and over at 3.1.
    game().wait(2.9);
    EXPECT_EQ(view().step(), KouChouClose);
    game().wait(0.2);
    EXPECT_EQ(view().step(), KouChouBack);
}

TEST_F(KouChouTest, TheOrdinarySprayEndsWithoutARinseAndCannotBeCaughtOnItsWayOut) {
    reach(KouChouSpray);
    wave(42);
    EXPECT_EQ(mouth().child("kouchou").opacity(), 127);
    // 84 moves in two holds are one short; the single move below makes 85.
    wave(42);
    EXPECT_EQ(view().step(), KouChouSpray);
    EXPECT_TRUE(hasHint());
    EXPECT_THAT(audio().loops(), testing::IsEmpty());
    wave(1);
    EXPECT_EQ(view().step(), KouChouSprayOut);
    EXPECT_EQ(mouth().child("kouchou").opacity(), 0);

    // Earlier holds made the same sound, so they are cleared before the departing spray is
    // touched.
    events.clear();
    wave(2);
    EXPECT_FALSE(events.heard("pentou.mp3"));
    game().wait(2.8);
    EXPECT_EQ(view().step(), KouChouEnd);
    EXPECT_EQ(timesCured(JiBingId::kBadBreath), 0);
    game().wait(0.3);
    EXPECT_EQ(timesCured(JiBingId::kBadBreath), 1);
}

TEST_F(KouChouTest, TooMuchSprayMakesThePatientSickOnceAndTheRinseClearsIt) {
    reach(KouChouSpray);
    // Twice the 85 moves that are enough. The patient must be sick once, however long the spraying
    // goes on.
    wave(170);
    EXPECT_EQ(gaugeValue(), 312);
    EXPECT_EQ(events.count("sound", "m_zhenliao/outu.mp3"), 1);
    EXPECT_TRUE(playToTheEnd().contains(KouChouSuck));
    EXPECT_THAT(withoutOpacity(mouth().child("outuwu").children(), 0), testing::IsEmpty());
}

TEST_F(KouChouTest, ThePremiumSprayIsDoneSoonerButIsAlwaysRinsed) {
    options.saved.emplace("jinbi", 650);
    reach(KouChouPlaceSpray);
    finger().tap(tray().tool("penwu", 2));
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 50);

    playTo(KouChouSpray);
    // The premium spray needs 35 moves where the ordinary one needs 85.
    wave(34);
    EXPECT_EQ(view().step(), KouChouSpray);
    wave(1);
    game().wait(1.1);
    EXPECT_EQ(view().step(), KouChouRinsePage);
    // Nobody was sick, so the rinse comes from the choice of spray alone.
    EXPECT_FALSE(mouth().child("outuwu").isVisible());
}

TEST_F(KouChouTest, ASprayDraggedOffTheScreenStaysInReach) {
    reach(KouChouSpray);
    finger().drag(spray(), {-500, -500}, 3);
    // If its centre could leave the window, no finger could take hold of the spray again.
    EXPECT_TRUE(Rect::of(windowSize()).contains(centreOf(spray())));
}

} // namespace
} // namespace veltrow
