/*
 * Checks the card collection: saving owned cards, showing them in the album, enlarging one by a
 * tap, and the flight of a newly won card. Ownership lives in the CollectionManager singleton;
 * tests set it there directly, and the views read it when they are opened. Animations are sampled
 * at fixed times, so the waits depend on the views' durations.
 */
#include "app/ButtonLayer.h"
#include "dormant/DormantTest.h"
#include "dormant/collection/CollectCardView.h"
#include "dormant/collection/CollectionManager.h"
#include "dormant/collection/CollectionView.h"
#include "engine/audio/Audio.h"
#include "engine/particle/ParticleSystem.h"
#include "services/LocalManager.h"

namespace veltrow {
namespace {

class CollectionTest : public DormantTest {
protected:
    // Card ids start at 1 and the list at 0, so card 12 is entry 11. An id outside the list
    // throws.
    static void own(int id) { CollectionManager::getInstance().collectList.at(id - 1).open = true; }
};

TEST_F(CollectionTest, OwnedCardsAreSavedAndReadBack) {
    inEarlierRun([&] {
        game().step();
        own(12);
        LocalManager::getInstance().writeLocal_Collect();
        game().step();
    });
    game().step();
    EXPECT_TRUE(store().getBool("collection12_open"));
    // The save alone does not change the manager; the cards are owned again once they have been
    // read back.
    LocalManager::getInstance().readLocal_Collect();
    const CollectionManager& cards = CollectionManager::getInstance();
    EXPECT_TRUE(cards.getCollect(12).open);
    EXPECT_EQ(cards.getCollect(12).value, 1105);
    EXPECT_FALSE(cards.getCollect(11).open);
    // No card 13 is expected to exist: asking for it must give an entry with value 0 instead of
    // failing.
    EXPECT_EQ(cards.getCollect(13).value, 0);
}

TEST_F(CollectionTest, OwnedCardsLieFaceUpAndAtMostTwoSparkle) {
    for (int owned = 0; owned <= 12; ++owned) {
        if (owned > 0) {
            // Cards stay owned from round to round, so each round adds one and cards 1 to owned
            // are open.
            own(owned);
        }
        CollectionView& album = open<CollectionView>();
        for (int id = 1; id <= 12; ++id) {
            // A card that is not owned shows card_0. With 5 owned, card 5 shows card_5.png and
            // card 6 shows card_0.png.
            EXPECT_EQ(pictureOf(album.ui().child("card", id)),
                      "collect/card_" + std::to_string(id <= owned ? id : 0) + ".png");
        }
        const auto sparkles = findAll<ParticleSystem>(album);
        EXPECT_EQ(std::ssize(sparkles), std::min(owned, 2));
        for (const Node* sparkle : sparkles) {
            // A sparkle hangs on its card, whose tag is the id, so it must not sit on a card that
            // is still face down.
            EXPECT_LE(sparkle->parent()->tag(), owned);
        }
        finger().tap(album.ui().child("close"));
        ASSERT_FALSE(game().find<CollectionView>());
    }
}

TEST_F(CollectionTest, ATapEnlargesAnOwnedCardAndAnyNextTapOnlySendsItBack) {
    own(5);
    Node& page = popUp<CollectionView>().ui();
    // Only card 5 is owned here, so a tap on card 4 must not enlarge anything.
    finger().tap(page.child("card", 4));
    EXPECT_FALSE(page.find("selectView"));

    finger().tap(page.child("card", 5));
    game().wait(0.6);
    EXPECT_FALSE(page.child("card", 5).isVisible());
    EXPECT_EQ(page.child("selectView").position(), (Vec2{340, 440}));
    EXPECT_EQ(page.child("selectView").scale().x, 2);

    // While a card is enlarged, a tap on the close button just sends it back. The second tap comes
    // 0.3 seconds later, during the way back, and must not close the album either.
    finger().tap(page.child("close"));
    game().wait(0.3);
    finger().tap(page.child("close"));
    game().wait(0.25);
    ASSERT_TRUE(game().find<CollectionView>());
    EXPECT_TRUE(page.child("card", 5).isVisible());
    EXPECT_FALSE(page.find("selectView") || page.find("huiceng"));
}

TEST_F(CollectionTest, AWonCardFliesToTheHomeButtonAndLeavesNoSoundBehind) {
    open<CollectCardView>().addCollectCard(3);
    game().wait(3.9);
    EXPECT_TRUE(events.heard("hecai.mp3"));
    EXPECT_EQ(pictureOf(game().node("core").childAt(0)), "collect/card_3.png");
    // At 4.95 seconds the card has nearly reached the home button and one looped sound is still
    // playing. A tenth of a second later the view is gone, and the loop must have ended with it.
    game().wait(1.05);
    EXPECT_LT(distance(game().node("core").worldPosition(),
                       ButtonLayer::getInstance().homeButton().worldPosition()),
              50);
    EXPECT_EQ(audio().loops().size(), 1U);
    game().wait(0.1);
    EXPECT_FALSE(game().find<CollectCardView>());
    EXPECT_TRUE(audio().loops().empty());
}

} // namespace
} // namespace veltrow
