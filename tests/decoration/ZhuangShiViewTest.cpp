/*
 * Plays the decoration screen by touch: the smile that opens the mouth, the hand hints, the lists
 * of items and the ways to get an item, by coins or by video. Tests seed the save through the
 * options before the game starts, tap tools and cells, and then compare the picks, the save and
 * the figure. Some play an earlier run first, to see what is carried over to the next start. The
 * last test lets an automatic player go through a whole visit and collect everything.
 */
#include "bridge/HostCallbacks.h"
#include "decoration/ZhuangShiPinManager.h"
#include "services/GouMaiBuGouView.h"
#include "support/DecorationTest.h"

namespace veltrow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Decoration = DecorationTest;

TEST_F(Decoration, OnlyTheSmileOpensTheMouthAndOnlyWhenItIsPointedAt) {
    // Left over from an earlier patient; opening the decoration screen has to reset it to 0.
    picks().setZhuangBanMaoZi(2);
    open(CURRENTSCENE::ZhuangShi);
    EXPECT_EQ(picks().getZhuangBanMaoZi(), 0);
    game().wait(2.2);
    tap("xiao/dianji", 0.5);
    // A touch beside the smile must leave both the step and the one child of the head layer as
    // they are.
    finger().tap({340, 900});
    EXPECT_EQ(step(), GAME_STEP::ZhuangShiTapSmile);
    EXPECT_EQ(HeadLayer::getInstance().childCount(), 1);

    // The finger goes down on the smile and is lifted elsewhere, which still counts as pointing at
    // it.
    finger().drag(game().node("xiao/dianji"), {340, 1000});
    EXPECT_EQ(step(), GAME_STEP::ZhuangShiZoomIn);
    EXPECT_EQ(HeadLayer::getInstance().childCount(), 0);
    EXPECT_FALSE(next().isShown());
}

TEST_F(Decoration, NextClearsAwayAnOpenListAndThePicksReachTheShow) {
    decorate(GAME_STEP::ZhuangShiTeeth, BingRenId::kCat);
    finger().drag(game().node("tool1/penqiang"), {100, 800});
    game().wait(kSlideSeconds);
    // Picks colour 2, which shows up at the end as i_yachi_2.png on the cat's teeth.
    tapCell(2);
    // Next is tapped while the list is still open, so the list, its back button, the mouth and the
    // tools all have to go.
    tapNext(0.9);
    EXPECT_FALSE(next().isShown());
    EXPECT_FALSE(game().shows("fanhui") || game().shows("ya") || game().shows("tool1/penqiang"));
    EXPECT_EQ(hands(), 0U);

    game().wait(kSlideSeconds);
    tapTool("maozi");
    tapCell(1);
    // Again leaves with a list open, this time on the way to the show, where hat and tooth colour
    // must both arrive.
    tapNext(4);
    ASSERT_EQ(scene(), CURRENTSCENE::ZhanShi);
    EXPECT_THAT(shownTags(game().node("maoziqian1")), ElementsAre(1));
    EXPECT_EQ(factsOf(game().node("ya/yachi")).picture, "m_zhuangshi/mao/i_yachi_2.png");
}

TEST_F(Decoration, EachTraysHintLastsUntilOneOfItsListsHasBeenOpened) {
    // The lists are opened in a first run, so that the second run can show that the game remembers
    // it after a restart.
    inEarlierRun([&] {
        decorate(GAME_STEP::ZhuangShiTeeth);
        EXPECT_EQ(hands(), 3U);
        tapTool("penqiang");
        EXPECT_EQ(hands(), 1U) << "on the back button";
        tap("fanhui");
        tapTool("huabi");
        EXPECT_TRUE(game().shows("fanhui"));
        EXPECT_EQ(hands(), 0U);
    });
    decorate(GAME_STEP::ZhuangShiTeeth);
    EXPECT_EQ(hands(), 0U);
    tapNext(1 + kSlideSeconds);
    // The next tray had none of its lists opened in either run, so its hints are still there.
    EXPECT_EQ(hands(), 2U);
}

TEST_F(Decoration, TheClearCellTakesTheHatOff) {
    decorate(GAME_STEP::ZhuangShiOutfit);
    tapTool("maozi");
    // The cell is kept by reference, to see its tick come and later go when cell 0 is tapped.
    const Node& hat = tapCell(2);
    EXPECT_TRUE(hat.find("list_yes"));
    EXPECT_THAT(shownTags(game().node("maoziqian1")), ElementsAre(2));
    tapCell(0);
    EXPECT_FALSE(hat.find("list_yes"));
    EXPECT_THAT(shownTags(game().node("maoziqian1")), IsEmpty());
}

TEST_F(Decoration, AnItemCostsExactlyItsPriceOnce) {
    const std::string key = "zhuangshipinicon_zhuangshi_yanse_6_open";
    inEarlierRun([&] {
        // One coin short of the price of 150: the tap must bring up the dialog and change neither
        // coins, save, pick nor tick.
        options.saved.emplace("jinbi", 149);
        decorate(GAME_STEP::ZhuangShiTeeth);
        tapTool("penqiang");
        const Node& cell = tapCell(6);
        EXPECT_EQ(factsOf(cell.child("icon/goumai/num")).text, "150");
        EXPECT_TRUE(game().find<GouMaiBuGouView>());
        EXPECT_FALSE(cell.find("list_yes") || store().getBool(key));
        EXPECT_EQ(store().getInt("jinbi"), 149);
        EXPECT_EQ(picks().getZhuangBanYanSe(), 0);
    });
    // Exactly the price, so the purchase must go through and leave 0.
    options.saved.emplace("jinbi", 150);
    decorate(GAME_STEP::ZhuangShiTeeth);
    tapTool("penqiang");
    const Node& cell = tapCell(6);
    EXPECT_TRUE(cell.find("list_yes") && store().getBool(key));
    EXPECT_FALSE(cell.child("icon/goumai").isVisible());
    EXPECT_EQ(picks().getZhuangBanYanSe(), 6);
    // A second tap on the item, now owned, must not cost anything or bring up the dialog for
    // missing coins.
    tapCell(6);
    EXPECT_EQ(store().getInt("jinbi"), 0);
    EXPECT_FALSE(game().find<GouMaiBuGouView>());
}

class VideoItem : public DecorationTest {
protected:
    static constexpr int kHat = 3;

    void openHats() {
        // The silent host does not answer by itself, so each test decides when a video is ready,
        // closed or completed.
        options.silentHost = true;
        decorate(GAME_STEP::ZhuangShiOutfit);
        tapTool("maozi");
    }
    // The key holds the 3 of kHat written out, so both have to be changed together.
    static bool isUnlocked() { return store().getBool("zhuangshipinicon_zhuangshi_maozi_3_open"); }
};

TEST_F(VideoItem, OnlyAWholeVideoUnlocksIt) {
    openHats();
    // No video has been announced yet, so the tap must neither ask the host for one nor give the
    // hat away.
    const Node& cell = tapCell(kHat);
    EXPECT_EQ(events.count("host", "showRewardVideo"), 0) << "none is ready";
    EXPECT_FALSE(cell.find("list_yes"));

    game().tell(HostCallback::kVideoReady);
    tapCell(kHat);
    // The video was closed before its end. The hat stays locked and keeps its video mark.
    game().tell(HostCallback::kVideoClosed);
    game().wait(1);
    EXPECT_FALSE(isUnlocked());
    EXPECT_TRUE(cell.child("icon/shipin").isVisible());

    game().tell(HostCallback::kVideoReady);
    tapCell(kHat);
    game().tell(HostCallback::kVideoCompleted);
    game().step();
    tapCell(kHat); // An impatient tap must not cost the reward.
    game().wait(1);
    EXPECT_TRUE(isUnlocked() && cell.find("list_yes"));
    EXPECT_FALSE(cell.child("icon/shipin").isVisible());
    EXPECT_THAT(shownTags(game().node("maozihou")), ElementsAre(kHat));
}

TEST_F(VideoItem, ItIsLentWhileVideosAreSwitchedOff) {
    // With this flag set the hat can be worn at once without a video, but the save must not record
    // it as unlocked.
    picks().setIsShouDongGuanBi(true);
    openHats();
    EXPECT_FALSE(tapCell(kHat).child("icon/shipin").isVisible());
    EXPECT_EQ(picks().getZhuangBanMaoZi(), kHat);
    EXPECT_FALSE(isUnlocked());
}

class Collector : public DecorationTest, public testing::WithParamInterface<std::tuple<Size, bool>> {};

TEST_P(Collector, GetsAllItemsByTouchAndPaysTheirPrices) {
    // The sum of all prices in coins. The 7 added to the purse must be left at the end: a price
    // charged twice or left out would change the remainder.
    constexpr int kAllPrices = 3100;
    const auto [size, isCareless] = GetParam();
    options.size = size;
    options.saved.emplace("jinbi", kAllPrices + 7);
    game().loadBanner();
    open(CURRENTSCENE::ZhuangShi);
    Autoplayer player(game(), {.isCareless = isCareless, .collects = true});
    ASSERT_TRUE(player.playVisits(1)) << player.whereabouts();
    for (const HUAZHUANGPIN_TYPE& item : ZhuangShiPinManager::getInstance().zhuangShiPinList) {
        EXPECT_TRUE(item.open) << item.iconName << item.num;
    }
    EXPECT_EQ(store().getInt("jinbi"), 7);
    // One request for each item that is paid for with a video; a needless second showing would
    // raise the count.
    EXPECT_EQ(events.count("host", "showRewardVideo"), 15);
}

INSTANTIATE_TEST_SUITE_P(OnPhoneAndTablet, Collector,
                         testing::Values(std::tuple{Size{720, 1600}, false},
                                         std::tuple{Size{768, 1024}, true}),
                         [](const auto& test) {
                             // The flag alone is enough for a name, since the two cases differ in
                             // it. A third case would need a name of its own.
                             return std::get<bool>(test.param) ? "Careless" : "Careful";
                         });

} // namespace
} // namespace veltrow
