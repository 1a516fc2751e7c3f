/*
 * Plays two close-ups in which something is pulled out of a gap, and runs the same tests over
 * both. A PullGame row reaches each test as its; reach() brings the game to a step of that row,
 * and the test then drags the laid tool by hand. Letting go at the bottom ends the pull, while
 * further moves there draw blood and lead on to the swab. laid() and blood() look their nodes up
 * in the running game, so reach() has to come first.
 */
#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/store/Store.h"
#include "services/GouMaiView.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

using enum GAME_STEP;

// The numbers and steps in which the two games differ; the course of the tests is the same for
// both.
struct PullGame {
    const char* name;
    int illness;
    // The tool's name in the tray. Once laid in the mouth it goes by stem, which is not the same
    // word for the root.
    const char* tool;
    const char* stem;
    // Taken from a purse of 500 in the purchase test, so a price above that would break it.
    int price;
    /// From the top of the gap to its bottom.
    float depth;
    /// Further moves at the bottom, with the ordinary tool and with the premium one.
    int movesToBlood;
    int premiumMovesToBlood;
    // In order of play. The last two are met only when blood was drawn.
    GAME_STEP search, place, pull, pulled, swab, swabbed;
};

constexpr PullGame kFloss{
    "Floss", JiBingId::kStuckFood, "yaxian",         "yaxian",   300,           131,        13,
    33,      YaFengSearch,         YaFengPlaceFloss, YaFengPull, YaFengFoodOut, YaFengSwab, YaFengSwabbed};
constexpr PullGame kRoot{
    "Root",      JiBingId::kMissingTooth, "yagen",   "yangen",      400,       88,          8, 21,
    QueYaSearch, QueYaPlaceRootTool,      QueYaPull, QueYaAbutment, QueYaSwab, QueYaSwabbed};

class PullCloseUpTest : public TreatmentTest, public testing::WithParamInterface<PullGame> {
protected:
    void reach(GAME_STEP step) {
        treat(BingRenId::kOfficeWorker, {its.illness});
        playTo(step);
    }
    Node& laid() { return dentist().placed(its.stem); }
    Node& blood() { return view().ui().child("xue"); }
    // Heights grow upwards, so a positive amount pulls down and a negative one goes back up. It
    // makes one move from wherever the finger is.
    void pull(float by) { finger().move(finger().position() - Vec2{0, by}); }

    /// From the top; the finger stays down.
    void expectBloodAfter(int moves) {
        // The check comes before each extra move, so the count is exact: with 13, blood is still
        // hidden after 12 moves and shows after the thirteenth.
        finger().down(laid());
        pull(its.depth);
        for (int i = 0; i < moves; ++i) {
            EXPECT_FALSE(blood().isVisible()) << i;
            pull(1);
        }
        EXPECT_TRUE(blood().isVisible());
    }

    const PullGame& its = GetParam();
};

TEST_P(PullCloseUpTest, FollowsTheLowestPointWaitsWhenLetGoEarlyAndEndsCleanAtTheBottom) {
    reach(its.pull);
    const float top = laid().y();
    finger().down(laid());
    EXPECT_FALSE(hasHint());
    // Down by half, up 40, down 30: for a depth of 131 the finger is at 65.5, 25.5, then 55.5. The
    // tool must still lie at 65.5, the lowest point reached.
    pull(its.depth / 2);
    pull(-40);
    pull(30);
    finger().up();
    EXPECT_FLOAT_EQ(laid().y(), top - its.depth / 2);
    // Half the depth is 65.5 in one game and 44 in the other, yet both must read the same, so the
    // gauge does not go by the bare distance.
    EXPECT_NEAR(gaugeValue(), 92.4, 0.01);
    EXPECT_EQ(view().step(), its.pull);
    EXPECT_TRUE(hasHint());

    // The second grip adds only the missing half, which reaches the bottom only if the first half
    // was kept.
    finger().down(laid());
    pull(its.depth / 2);
    EXPECT_NEAR(gaugeValue(), 179.4, 0.01);
    finger().up();
    EXPECT_EQ(view().step(), its.pulled);
    EXPECT_FALSE(playToTheEnd().contains(its.swab));
    EXPECT_EQ(timesCured(its.illness), 1);
}

TEST_P(PullCloseUpTest, PullingOnDrawsBloodThatTakes43Wipes) {
    reach(its.pull);
    expectBloodAfter(its.movesToBlood);
    // By now one game has made 13 moves at the bottom and the other 8, and both must read 313
    // after the slide, so more moves no longer raise the gauge.
    finger().slide(finger().position() - Vec2{0, 40}, 20);
    EXPECT_EQ(gaugeValue(), 313);
    finger().up();

    playTo(its.swab);
    const Node& swab = tray().tool("mianbang");
    pickUp(swab);
    // Opacity 3 after 42 wipes means 6 a wipe (255 - 252), so one more finishes the job. The pause
    // between shows that letting go loses none of it.
    rub(blood(), 42);
    finger().up();
    game().wait(1);
    EXPECT_EQ(blood().opacity(), 3);
    EXPECT_EQ(dentist().hintedTool(), &swab);
    pickUp(swab);
    rub(blood(), 1);
    EXPECT_EQ(barPercent(), 100);
    EXPECT_EQ(view().step(), its.swabbed);
}

TEST_P(PullCloseUpTest, ThePremiumToolIsBoughtHereIsDoneSoonerAndHurtsLater) {
    options.saved.emplace("jinbi", 500);
    reach(its.place);
    game().wait(0.5);
    // The tool is not owned yet, so the tap opens the shop and does not start a drag.
    finger().tap(tray().tool(its.tool, 2));
    game().wait(1);
    finger().tap(game().node<GouMaiView>().ui().child("goumai"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 500 - its.price);

    playTo(its.pull);
    EXPECT_NE(tray().tool(its.tool, 2).find("duigou"), nullptr);
    EXPECT_EQ(laid().name(), std::string(its.stem) + "2");
    finger().down(laid());
    pull(its.depth);
    EXPECT_NEAR(gaugeValue(), 82.4, 0.01);
    finger().up();
    EXPECT_EQ(view().step(), its.pulled);

    // Plays on until the pull step comes round again, for a second pull that starts from the top.
    playTo(its.pull);
    expectBloodAfter(its.premiumMovesToBlood);
}

TEST_P(PullCloseUpTest, TheHomeButtonLeavesNothingOfACloseUpBehind) {
    reach(its.pull);
    for (const char* button : {"set_on", "home"}) {
        finger().tap(game().node(button));
        game().wait(1);
    }
    // Gives anything still scheduled by the closed game time to show itself before the checks.
    game().wait(5);
    EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::Home);
    EXPECT_EQ(game().find<ZhiLiaoCaoZuoView>(), nullptr);
    EXPECT_FALSE(hasHint());
    EXPECT_EQ(timesCured(its.illness), 0);

    reach(its.search);
    playToTheEnd();
    EXPECT_EQ(timesCured(its.illness), 1);
}

// The suffix comes from the name field, which must therefore stay unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Both, PullCloseUpTest, testing::Values(kFloss, kRoot),
                         [](const auto& each) { return each.param.name; });

} // namespace
} // namespace veltrow
