/*
 * Follows the treatment screen around its mini-games: the row of illness icons, the open mouth
 * that closes when tapped at the end, the pay with its video offers, and the hint hand. The
 * fixture's treatAndCloseTheMouth goes straight to the pay, and shownPay reads the amount as the
 * player sees it. Saved counters show what was booked and when.
 */
#include "treatment/ZhiLiaoView.h"
#include "app/HeadLayer.h"
#include "app/ScreenManager.h"
#include "clinic/BingRenManager.h"
#include "clinic/JiBingManager.h"
#include "engine/store/Store.h"
#include "support/TreatmentTest.h"

namespace veltrow {
namespace {

class ZhiLiaoViewTest : public TreatmentTest {
protected:
    Node& icon(int place) { return game().node("tuoban").childByTag(place); }
    Node& openMouth() { return game().node("dazui/zui"); }
    int shownPay() { return std::stoi(factsOf(game().node("qian/jinbi/num")).text.value()); }

    void treatAndCloseTheMouth(const std::vector<int>& illnesses) {
        treat(BingRenId::kOfficeWorker, illnesses);
        playToTheEnd();
        finger().tap(openMouth());
        game().wait(1.5);
    }
};

TEST_F(ZhiLiaoViewTest, TreatsOneIllnessAfterAnotherAndPaysAtTheEnd) {
    treat(BingRenId::kOfficeWorker, {JiBingId::kPlaque, JiBingId::kYellowTeeth});
    // Two illnesses fill places 1 and 2, so the third stays hidden.
    EXPECT_FALSE(icon(3).isVisible());
    EXPECT_FALSE(hasHint());
    finger().tap(openMouth());
    EXPECT_FALSE(game().shows("qian")) << "the mouth stays open while something is untreated";

    ASSERT_TRUE(player().playUntil([&] { return icon(1).find("duigou"); }));
    game().wait(1);
    EXPECT_EQ(timesCured(JiBingId::kPlaque), 1);
    // The patient is counted only after the last illness: 0 here with one of two cured, and 1
    // after playToTheEnd.
    EXPECT_EQ(store().getInt("bingren2_num"), 0);
    finger().tap(icon(1));
    game().wait(1);
    EXPECT_EQ(game().find<ZhiLiaoCaoZuoView>(), nullptr) << "a ticked icon ignores taps";

    playToTheEnd();
    EXPECT_EQ(store().getInt("bingren2_num"), 1);
    EXPECT_EQ(store().getInt("chengjiu16_num"), 1);
    finger().tap(openMouth());
    game().wait(1.5);
    finger().tap(game().node("qian/next"));
    // The second tap must not pay again: two illnesses bring 20 in all.
    finger().tap(game().node("qian/next"));
    game().wait(1);
    EXPECT_EQ(store().getInt("jinbi"), 20);
    EXPECT_EQ(ScreenManager::getInstance().getCurrentScene(), CURRENTSCENE::ZhuangShi);
}

TEST_F(ZhiLiaoViewTest, AVideoMultipliesThePayOnceBySixOrSeven) {
    std::set<int> multipliers;
    // Each visit offers one of the two videos, and both have to turn up within the twelve for the
    // final check to hold.
    for (int visit = 0; visit < 12; ++visit) {
        treatAndCloseTheMouth({JiBingId::kYellowTeeth});
        const bool isLucky = game().shows("shipin4");
        ASSERT_NE(game().shows("shipin3"), isLucky);
        // The place is kept because the second tap has to land there whatever the first one did to
        // the button. For a pay of 10, both taps together must show 60 or 70.
        const Vec2 button = centreOf(game().node(isLucky ? "shipin4" : "shipin3"));
        for (int tap = 0; tap < 2; ++tap) {
            finger().tap(button);
            game().wait(10);
        }
        EXPECT_EQ(shownPay(), isLucky ? 70 : 60);
        multipliers.insert(shownPay() / 10);
    }
    EXPECT_THAT(multipliers, testing::ElementsAre(6, 7));
}

TEST_F(ZhiLiaoViewTest, OffersNoVideoOnceTheyWereClosedByHand) {
    // Told before the treatment begins, so the refusal has to last until the pay is shown.
    game().tell("ADRewardVideoManager.onRewardVideoShouDongGuanBi");
    treatAndCloseTheMouth({JiBingId::kYellowTeeth});
    finger().tap(game().node("shipin3"));
    finger().tap(game().node("shipin4"));
    EXPECT_EQ(events.count("host", "showRewardVideo"), 0);
}

TEST_F(ZhiLiaoViewTest, TheHandIsOnAnOnlyIllnessAlsoAboveABanner) {
    game().loadBanner();
    treat(BingRenId::kOfficeWorker, {JiBingId::kYellowTeeth});
    // Proves that the banner has lifted the hint layer; without that, the comparison of world
    // positions below would show nothing special.
    ASSERT_GT(HeadLayer::getInstance().y(), 0);
    EXPECT_LT(distance(game().node("click_head").worldPosition(), centreOf(icon(1))), 1);
    EXPECT_NEAR(centreOf(icon(1)).x, 340, 1);
}

} // namespace
} // namespace veltrow
