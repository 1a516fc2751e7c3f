/*
 * Checks the test harness itself, with the engine running but without the game's own screens. A
 * Pad node counts the moves and records the ends of touches, which shows what the finger really
 * delivers. The other tests cover the clock in the background, the moment the save reaches the
 * disk, and what an earlier run leaves behind.
 */
#include "support/GameTest.h"

namespace veltrow {
namespace {

/// Counts what a finger does to it.
struct Pad : Node {
    void init() override { listenForTouches(); }
    bool onTouchBegan(const Touch& touch) override { return hits(touch.location); }
    void onTouchMoved(const Touch&) override { ++moves; }
    void onTouchEnded(const Touch& touch) override { ends.push_back(touch.location); }

    int moves = 0;
    std::vector<Vec2> ends;
};

class HarnessTest : public GameTest {
protected:
    HarnessTest() { options.engineOnly = true; }

    Pad& addPad(Vec2 position) {
        Pad& pad = game().scene().add<Node>().add<Pad>();
        pad.setName("pad");
        pad.setSize({40, 40});
        pad.setPosition(position);
        return pad;
    }
};

TEST_F(HarnessTest, TheFingerFindsTheShownNodeAndEveryMoveArrives) {
    // Hiding the parent leaves the pad's own flag alone, so the search for the name must look at
    // the ancestors too.
    addPad({0, 0}).parent()->setVisible(false);
    const Pad& pad = addPad({300, 300});
    finger().drag(game().node("pad"), {100, 900}, 7);
    EXPECT_EQ(pad.moves, 7);
    EXPECT_THAT(pad.ends, testing::ElementsAre(Vec2{100, 900}));
}

TEST_F(HarnessTest, TheBackgroundStopsTheClockAndEndsTheTouch) {
    Pad& pad = addPad({300, 300});
    pad.after(1, [&] { pad.setVisible(false); });
    finger().down(pad);
    game().background();
    EXPECT_FALSE(game().waitUntil([&] { return !game().shows("pad"); }, 5));

    game().foreground();
    EXPECT_EQ(pad.ends.size(), 1u);
    game().wait(1);
    EXPECT_FALSE(game().shows("pad"));
}

TEST_F(HarnessTest, AFrameIsOnDiskBeforeTheNext) {
    game().scene().after(0, [] { store().setInt("coins", 9); });
    ASSERT_TRUE(game().waitUntil([] { return store().find("coins").has_value(); }));
    // A second Store on the same path reads the file, not the values the running game holds.
    EXPECT_EQ(Store(options.save).getInt("coins"), 9);
}

TEST_F(HarnessTest, AnEarlierRunLeavesOnlyItsSave) {
    // This flag stays false although the earlier run sets it, which shows that the two runs share
    // no memory; the coins arrive through the save.
    bool inMemory = false;
    inEarlierRun([&] {
        game();
        store().setInt("coins", 9);
        inMemory = true;
    });
    game();
    EXPECT_FALSE(inMemory);
    EXPECT_EQ(store().getInt("coins"), 9);
}

} // namespace
} // namespace veltrow
