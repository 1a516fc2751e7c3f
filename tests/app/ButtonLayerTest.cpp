/*
 * Checks the column of buttons that set_on unfolds: where the buttons stand, how they fold again
 * and what they lead to. The tests tap with a simulated finger and let game time pass, so that
 * positions are compared only when the movement is over.
 */
#include "app/ButtonLayer.h"
#include "bridge/promotion/MoreGamesBtnView.h"
#include "services/SoundManager.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

class ButtonLayerTest : public BlankScreenTest {
protected:
    ButtonLayerTest() { begin(); }

    void press(const std::string& name) {
        // Half a second lets the column finish moving before the test goes on.
        finger().tap(barButton(name));
        game().wait(0.5);
    }
};

TEST_F(ButtonLayerTest, ATapElsewhereOnlyFoldsTheColumn) {
    const auto& screen = showView<TouchCounter<>>();
    const Vec2 mapAtRest = barButton("map").position();
    press("set_on");
    EXPECT_TRUE(barButton("home").isShown());
    EXPECT_EQ(barButton("music_on").position(), mapAtRest);
    // The unfolded buttons stand at multiples of the map's place at rest: the music button at one,
    // the map at four. With the map resting at y = -100, it would unfold to -400.
    EXPECT_EQ(barButton("map").position(), mapAtRest * 4);

    finger().tap({400, 400});
    game().wait(0.5);
    // The tap that folds the column is swallowed. Only the next one, at the same spot, reaches the
    // screen.
    EXPECT_EQ(screen.touches, 0);
    EXPECT_FALSE(barButton("home").isShown());
    EXPECT_EQ(barButton("map").position(), mapAtRest);
    finger().tap({400, 400});
    EXPECT_EQ(screen.touches, 1);
}

TEST_F(ButtonLayerTest, NeitherATapNorADragLeavesAButtonHalfFolded) {
    ButtonLayer& bar = ButtonLayer::getInstance();
    game().wait(0.5);
    const Node& moreGames = *findAll<MoreGamesBtnView>(bar).front();
    const Vec2 moreGamesAtRest = moreGames.position();
    press("set_on");
    bar.onSetOff();
    // Stops in the middle of the fold, so that the tap hits a button that is still moving.
    game().wait(0.1);
    finger().tap(barButton("common"));
    ASSERT_EQ(events.count("host", "showCommon"), 1);
    // The drag begins and ends while the earlier movement may have left its traces, and everything
    // must still come to rest in its place.
    bar.onDropStartAction();
    game().wait(0.5);
    bar.onDropEndAction();
    game().wait(0.5);
    EXPECT_FALSE(barButton("common").isShown());
    EXPECT_EQ(moreGames.position(), moreGamesAtRest);
    EXPECT_EQ(moreGames.rotation(), 0);
}

TEST_F(ButtonLayerTest, TheMusicButtonsSwapWithTheSwitch) {
    press("set_on");
    // Music is on at first, so the first round presses music_on to switch it off, and the second
    // switches it back.
    for (const bool on : {false, true}) {
        press(on ? "music_off" : "music_on");
        EXPECT_EQ(SoundManager::getInstance().getSoundFlag(), on);
        EXPECT_EQ(barButton("music_on").isShown(), on);
        EXPECT_EQ(barButton("music_off").isShown(), !on);
    }
}

TEST_F(ButtonLayerTest, ButtonsLeadToTheirScreensUnlessSwitchedOff) {
    // Here true switches the bar's touches off, so the press must leave the scene at None.
    ButtonLayer::getInstance().clearEvent(true);
    press("map");
    EXPECT_EQ(screens().getCurrentScene(), CURRENTSCENE::None);
    ButtonLayer::getInstance().clearEvent(false);

    for (const auto& [name, scene] : {std::pair{"map", CURRENTSCENE::XuanZe},
                                      {"home", CURRENTSCENE::Home},
                                      {"next", CURRENTSCENE::XuanZe}}) {
        // Each round starts from no scene with the next button showing, so that its disappearance
        // is checked for all three ways out.
        screens().changeScene(CURRENTSCENE::None, false);
        ButtonLayer::getInstance().setNextVisible(true);
        game().wait(0.5);
        press("set_on");
        press(name);
        EXPECT_EQ(screens().getCurrentScene(), scene) << name;
        EXPECT_FALSE(barButton("next").isVisible());
    }
}

} // namespace
} // namespace veltrow
