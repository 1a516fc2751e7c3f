/*
 * Checks small widgets on a running stage, mostly by reading single pixels from a screenshot. Each
 * test adds one widget to the scene, lets counted steps pass where time matters, and asks
 * isPainted() on both sides of an expected edge.
 */
#include "engine/EngineTest.h"
#include "engine/render/Texture.h"
#include "engine/widget/DrawNode.h"
#include "engine/widget/Menu.h"
#include "engine/widget/MotionStreak.h"
#include "engine/widget/ProgressBar.h"
#include "engine/widget/TileFade.h"

namespace veltrow {
namespace {

class WidgetsTest : public EngineTest {
protected:
    static std::shared_ptr<Texture> white(int width, int height) {
        return std::make_shared<Texture>(Image(width, height, kWhite));
    }
    static bool isPainted(int x, int y) {
        const Image shot = engine().screenshot();
        // Image rows count from the top while scene y counts from the bottom, so y 0 reads the
        // last row.
        return shot.at(x, shot.height() - 1 - y).a > 0;
    }
};

TEST_F(WidgetsTest, AMenuItemFiresOnlyWhenPressedAndReleasedWhileUsable) {
    int taps = 0;
    auto& menu = scene().add<Menu>();
    files().addSearchPath("common");
    auto& item = menu.add<MenuItem>("jb.png", [&taps](MenuItem&) { ++taps; });
    item.setPosition({100, 100});
    Input& input = stage().input();
    // Runs an action between press and release and returns the taps it led to. The exchange resets
    // the count, so one case cannot spill into the next.
    const auto tapsAfter = [&](const std::function<void()>& whilePressed) {
        input.touchDown(item.position());
        steps(1);
        whilePressed();
        input.touchUp(item.position());
        steps(2);
        return std::exchange(taps, 0);
    };
    EXPECT_EQ(tapsAfter([] {}), 1);
    EXPECT_EQ(tapsAfter([&] { input.touchUp({400, 400}); }), 0);
    EXPECT_EQ(tapsAfter([&] { input.touchCancel(); }), 0);
    EXPECT_EQ(tapsAfter([&] { menu.setEnabled(false); }), 0);
    menu.setEnabled(true);
    // Hidden at the press and shown before the release: a press that began on a hidden menu must
    // not count.
    menu.setVisible(false);
    EXPECT_EQ(tapsAfter([&] { menu.setVisible(true); }), 0);
}

TEST_F(WidgetsTest, ABarUncoversItsPictureFromTheLeft) {
    auto& bar = scene().add<ProgressBar>(white(200, 20));
    bar.setAnchor({});
    bar.setPercent(140);
    EXPECT_EQ(bar.percent(), 100);
    // 25.5 % of 200 is 51 pixels, so x 49 is covered and x 53 is not.
    bar.setPercent(25.5f);
    EXPECT_EQ(bar.percent(), 25.5f);
    EXPECT_TRUE(isPainted(49, 10));
    EXPECT_FALSE(isPainted(53, 10));
}

TEST_F(WidgetsTest, ALineHasItsWidthAndRoundEnds) {
    scene().add<DrawNode>(20).drawLine({100, 100}, {200, 100}, kWhite);
    EXPECT_TRUE(isPainted(150, 108));
    EXPECT_FALSE(isPainted(150, 112));
    EXPECT_TRUE(isPainted(207, 100));
    // The ends have radius 10: (207, 100) is 7 from the end point, but (208, 108) is about 11.3
    // away, where a square end would still paint.
    EXPECT_FALSE(isPainted(208, 108));
}

TEST_F(WidgetsTest, AStreakStaysWhereItsNodeHasBeenAndFades) {
    auto& streak = scene().add<MotionStreak>(StreakSettings{});
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        streak.setPosition({x, 100});
        steps(1);
    }
    EXPECT_TRUE(isPainted(150, 102));
    EXPECT_FALSE(isPainted(50, 50));
    steps(61);
    EXPECT_FALSE(isPainted(150, 102));
}

TEST_F(WidgetsTest, TilesGoFromTheTopRightAndLeaveNoGapsBeforeTheirTurn) {
    auto& curtain = scene().add<TileFade>();
    curtain.add<Sprite>(white(680, 1210)).setAnchor({});
    curtain.fadeOutTiles(1.5f, 8, 8);
    steps(30);
    // The middle of the top right tile, each being 85 by 151.25. A third of the 90 steps has
    // passed.
    EXPECT_FALSE(isPainted(637, 1134));
    const Image shot = engine().screenshot();
    for (int y = 0; y < shot.height(); ++y) {
        // The left column has not had its turn, so a seam between its tiles would show here.
        ASSERT_EQ(shot.at(5, y), kWhite) << y;
    }
    steps(60);
    EXPECT_TRUE(engine().buildFrame().batches().empty());
}

} // namespace
} // namespace veltrow
