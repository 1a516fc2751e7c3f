/*
 * Plays the show screen by touch and checks its entrance, the zoom on the mouth, the choice of
 * background and the way out. Most checks hang on the clock: waits stop just before or just after
 * a step is due, so a change to the animation times must be matched here.
 */
#include "decoration/ZhanShiView.h"
#include "support/DecorationTest.h"

namespace veltrow {
namespace {

using testing::ElementsAre;

using Show = DecorationTest;

TEST_F(Show, TheButtonsPopInOneByOneAfterTheApplause) {
    open(CURRENTSCENE::ZhanShi);
    game().wait(4.4);
    EXPECT_TRUE(events.heard("guzhang.mp3"));
    EXPECT_FALSE(next().isShown() || game().shows("paizhao") || game().shows("fanhui"));
    // At 4.95 seconds the buttons are caught at different stages: paizhao is at full size,
    // changjing about half grown and ziya still at scale 0.
    game().wait(0.55);
    EXPECT_TRUE(next().isShown());
    EXPECT_EQ(game().node("paizhao").scale().x, 1);
    EXPECT_NEAR(game().node("changjing").scale().x, 0.5, 0.1);
    EXPECT_EQ(game().node("tool1/ziya").scale().x, 0);
}

TEST_F(Show, ZoomIgnoresASecondTapAndComesBackToTheOutfit) {
    picks().setZhuangBanYanJing(2);
    show();
    tapTool("ziya", 0.3);
    // Comes 0.3 seconds into the zoom and must be ignored; otherwise the mouth would not be at
    // full size below.
    tapTool("xiao");
    EXPECT_TRUE(game().shows("ya"));
    EXPECT_EQ(game().node("ya").scale().x, 1);
    EXPECT_FALSE(game().shows("yanjing"));
    tapTool("xiao");
    EXPECT_FALSE(game().shows("ya"));
    EXPECT_THAT(shownTags(game().node("yanjing")), ElementsAre(2));
    EXPECT_TRUE(game().shows("tool1/ziya"));
}

TEST_F(Show, ABoughtBackgroundShowsAtOnceButTheNextShowStartsOnTheFirst) {
    const auto backgrounds = [&] { return shownTags(*game().node<ZhanShiView>().getUIBgNode()); };
    options.saved.emplace("jinbi", 600);
    show();
    tapTool("changjing");
    EXPECT_EQ(game().node<ZhuangShiListView>().iconCount(), 3);
    // Background tags run one ahead of the cells, so cell 2 puts on background 3.
    tapCell(2);
    EXPECT_THAT(backgrounds(), ElementsAre(3));
    tap("fanhui");
    EXPECT_TRUE(game().shows("paizhao"));
    show();
    EXPECT_THAT(backgrounds(), ElementsAre(1));
}

TEST_F(Show, NextEndsTheVisitAfterTheRibbonsEvenInMidZoom) {
    show();
    tapTool("ziya", 0.1);
    // Next is tapped 0.1 seconds into the zoom. The visit must still be on after 2.9 seconds and
    // over after 3.1.
    tapNext(2.9);
    EXPECT_EQ(scene(), CURRENTSCENE::ZhanShi);
    EXPECT_FALSE(next().isShown() || game().shows("paizhao"));
    game().wait(0.2);
    EXPECT_EQ(scene(), CURRENTSCENE::XuanZe);
    EXPECT_TRUE(BingRenManager::getInstance().getXuanZeBingRenZhiLiaoEnd());
}

} // namespace
} // namespace veltrow
