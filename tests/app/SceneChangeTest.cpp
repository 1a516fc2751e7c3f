/*
 * Checks what happens around a change of scene: the timing of the curtain, the cancelling of an
 * earlier change, the bar and advertisements of each screen, and the touch lock. Times are in game
 * seconds, and many waits are chosen to end just before or just after a known moment of the
 * curtain, so a change to its timing also means new numbers here.
 */
#include "app/DataManager.h"
#include "app/EffectLayer.h"
#include "app/HeadLayer.h"
#include "app/LoadingNativeView.h"
#include "app/LogoView.h"
#include "app/UiLayer.h"
#include "framework/SUIView.h"
#include "harness/Visit.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

class SceneChangeTest : public BlankScreenTest {
protected:
    SceneChangeTest() { begin(); }

    // Puts up a new screen for each call, so its count starts at zero. The screen stays there
    // afterwards.
    bool touchGetsThrough() {
        const auto& screen = showView<TouchCounter<>>();
        finger().tap({340, 600});
        return screen.touches == 1;
    }
};

TEST_F(SceneChangeTest, TheCurtainKeepsItsTimeline) {
    const Handle<> old = showView<BaseView>();
    const Handle<> hint = HeadLayer::getInstance().add<Node>();
    const double start = game().time();
    // Gives the time since the change began, or -1 if the event never came, which fails the
    // comparison. The clock runs on between calls, so the events have to be asked for in the order
    // in which they happen.
    const auto timeOf = [&](const std::function<bool()>& happened) {
        return game().waitUntil(happened) ? game().time() - start : -1;
    };
    screens().changeScene(CURRENTSCENE::Logo);

    EXPECT_NEAR(timeOf([&] { return !old && !hint; }), 0.6, 0.02);
    EXPECT_NEAR(timeOf([&] { return game().find<LogoView>(); }), 1.5, 0.02);
    // Leads to about 3.1 seconds, just before the curtain goes at 3.2, when touches must still be
    // blocked.
    game().wait(1.6);
    EXPECT_FALSE(touchGetsThrough());
    EXPECT_NEAR(timeOf([&] { return !game().find<LoadingView>(); }), 3.2, 0.02);
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(SceneChangeTest, ANewChangeCancelsTheOneUnderWay) {
    screens().changeScene(CURRENTSCENE::Home);
    game().wait(1.4);
    screens().changeScene(CURRENTSCENE::Logo);
    game().wait(1.4);
    // It is now 2.8 seconds. The first scene would have come at 1.5, and the second is due at 1.4
    // + 1.5 = 2.9, so an empty layer proves that the first was cancelled.
    EXPECT_EQ(MainLayer::getInstance().childCount(), 0);
    game().wait(2);
    EXPECT_EQ(MainLayer::getInstance().childCount(), 1);
}

TEST_F(SceneChangeTest, EachScreenGetsItsBarCoinPanelAndAdvertisements) {
    const struct {
        CURRENTSCENE scene;
        bool bar, map, coins;
        int banners, interstitials;
    } cases[] = {
        {CURRENTSCENE::XuanZe, true, false, true, 1, 0},
        {CURRENTSCENE::ZhenDuan, true, true, false, 1, 1},
        {CURRENTSCENE::ZhiLiao, true, true, true, 1, 1},
        {CURRENTSCENE::Home, false, false, false, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.scene));
        events.clear();
        // Set in each round, because the change of scene is expected to clear it.
        DataManager::getInstance().setIsKanShiPin(true);
        seatSomePatient();
        screens().changeScene(expected.scene);
        // Just past the 1.5 seconds after which the new screen appears.
        game().wait(1.6);
        EXPECT_EQ(barButton("set_on").isShown(), expected.bar);
        EXPECT_EQ(barButton("map").isShown(), expected.map);
        EXPECT_EQ(game().shows("xinxi_view"), expected.coins);
        EXPECT_EQ(events.count("host", "showBanner"), expected.banners);
        EXPECT_EQ(events.count("host", "showInterstitial"), expected.interstitials);
        EXPECT_FALSE(DataManager::getInstance().getIsKanShiPin());
    }
}

TEST_F(SceneChangeTest, TheTouchLockDoesNotOutliveItsScreen) {
    // The popup goes, with the screen, before it has finished closing.
    auto& popup = UiLayer::getInstance().addSUINode(create<TouchCounter<SUIView>>());
    screens().changeScene(CURRENTSCENE::None);
    game().wait(0.3);
    // The old screen goes at 0.6 seconds, so closing that starts at 0.3 is cut short, and its
    // callback must not run.
    UiLayer::getInstance().removeSUINode(popup, [] { ADD_FAILURE() << "the callback outlived its screen"; });
    game().wait(3);
    EXPECT_TRUE(touchGetsThrough());

    // The same rule for a lock that was set directly, with a change that takes effect without
    // waiting.
    EffectLayer::getInstance().setIsTouchOff(true);
    screens().changeScene(CURRENTSCENE::None, false);
    EXPECT_TRUE(touchGetsThrough());
}

TEST_F(SceneChangeTest, TheCurtainWithABarCountsToAHundred) {
    const Node& curtain = EffectLayer::getInstance().add<LoadingNativeView>();
    // Half after two seconds means full after four at an even pace. The second look, at five,
    // shows that the count stops at 100.
    game().wait(2);
    EXPECT_EQ(factsOf(*findAny(curtain, "jindu")).text, "50%");
    game().wait(3);
    EXPECT_EQ(factsOf(*findAny(curtain, "jindu")).text, "100%");
}

} // namespace
} // namespace veltrow
