/*
 * Follows a trophy from being earned, through its one-time presentation, to its place on the
 * shelf. The manager records the trophy in the store and says whether it is new, one view presents
 * it, and another lets the player drag it about. The last test spans two runs that have only the
 * stored values in common.
 */
#include "dormant/DormantTest.h"
#include "dormant/trophy/TrophyManager.h"
#include "dormant/trophy/TrophyOpenView.h"
#include "dormant/trophy/TrophyView.h"
#include "services/LocalManager.h"

namespace veltrow {
namespace {

using TrophyTest = DormantTest;

TEST_F(TrophyTest, ATrophyIsPresentedOnce) {
    game().step();
    TrophyManager& trophies = TrophyManager::getInstance();
    EXPECT_FALSE(trophies.getIsNewOpenTrophy());
    trophies.openTrophy(3);
    EXPECT_TRUE(store().getBool("trophy3_open"));
    ASSERT_TRUE(trophies.getIsNewOpenTrophy());
    // Earning the same trophy again must clear the "new" answer, or it would be presented twice.
    trophies.openTrophy(3);
    EXPECT_FALSE(trophies.getIsNewOpenTrophy());

    const Node& stage = game().node<TrophyOpenView>().ui();
    for (int id = 1; id <= 9; ++id) {
        EXPECT_EQ(stage.child("jiangbei", id).isVisible(), id == 3);
    }
    EXPECT_FALSE(stage.child("guang").isVisible());
    finger().tap({340, 600});
    // The two waits enclose the end of the show: the glow is visible 3.8 seconds after the tap,
    // and the view is gone by 4.1.
    game().wait(3.8);
    EXPECT_TRUE(game().shows("guang"));
    game().wait(0.3);
    EXPECT_FALSE(game().find<TrophyOpenView>());
}

TEST_F(TrophyTest, AnEarnedTrophyStaysWhereItWasDraggedAcrossARestart) {
    options.size = {768, 1024};
    const Vec2 newPlace{400, 300};
    inEarlierRun([&] {
        game().step();
        TrophyManager::getInstance().openTrophy(1);
        const Node& shelf = open<TrophyView>().ui();
        EXPECT_TRUE(events.heard("chuxian.mp3"));
        finger().drag(shelf.child("jiangbeihui", 2), newPlace);
        EXPECT_EQ(store().getInt("trophy2_x"), 0);
        EXPECT_TRUE(game().find("move_head"));
        finger().drag(shelf.child("jiangbei", 1), newPlace);
        EXPECT_FALSE(game().find("move_head"));
    });
    game().step();
    // Brings the stored trophies back into the manager before the shelf is built from them.
    LocalManager::getInstance().readLocal_Trophy();
    const Node& shelf = open<TrophyView>().ui();
    EXPECT_LT(distance(shelf.child("jiangbei", 1).worldPosition(), newPlace), 2);
    EXPECT_FALSE(game().find("move_head"));
    for (int id = 1; id <= 9; ++id) {
        EXPECT_EQ(shelf.child("jiangbei", id).isVisible(), id == 1);
        EXPECT_EQ(shelf.child("jiangbeihui", id).isVisible(), id != 1);
    }
}

} // namespace
} // namespace veltrow
