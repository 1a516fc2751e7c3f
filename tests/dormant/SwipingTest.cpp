/*
 * Tests two kinds of swiping: a tray of tools that turns page by page, and a background that
 * scrolls freely between its ends. PagedTray supplies the layout and page count to the base class,
 * which moves the strip and calls back when a page is shown or a tool is touched. The tests
 * compare the strip's position with the finger's while it is down, and again after the strip has
 * settled.
 */
#include "dormant/BgListView.h"
#include "dormant/DormantTest.h"
#include "dormant/MoveToolView.h"

namespace veltrow {
namespace {

/// The yellow-teeth tray's first three pages, made swipeable.
class PagedTray : public MoveToolView {
public:
    // Filled by decodePage, so it shows how often the base class reports a page as well as which.
    std::vector<int> pagesSeen;

protected:
    void onRun() override {
        loadUI("m_csb/zhiliao_huangya_tool.csb", ALIGNTYPE::BottomCentre, SCALETYPE::FullWidth);
        ui().child("tuopan").setName("bg");
        setMaxPage(3);
        setCurrentPage(1);
        initPage(false);
    }
    void decodePage() override { pagesSeen.push_back(getCurrentPage()); }
    bool onToolDropBegan(const Touch& touch) override {
        setDropNode(getClickNode());
        onDropBegin(touch);
        return true;
    }
};

using SwipingTest = DormantTest;

TEST_F(SwipingTest, ASwipeOfOverASeventhOfTheWindowTurnsOnePage) {
    options.size = {720, 1600};
    PagedTray& tray = open<PagedTray>();
    const Node& strip = tray.ui().child("tool");
    // The strip opens at the place of page 3, (1 - 3) * 680 = -1360, and then slides to page 1 by
    // itself. The wait lets that slide finish.
    EXPECT_EQ(strip.x(), -1360);
    game().wait(1.25);

    // A seventh of 720 is about 103, so -100 springs back and -110 turns the page. Even -340 turns
    // only one, and swipes beyond the first or last page change nothing.
    const std::pair<float, int> swipesAndPages[] = {{200, 1},  {-100, 1}, {-110, 2}, {-340, 3},
                                                    {-200, 3}, {100, 3},  {110, 2}};
    for (const auto& [swipe, page] : swipesAndPages) {
        SCOPED_TRACE(swipe);
        const float before = strip.worldPosition().x;
        finger().down({360, 10});
        finger().slide({360 + swipe, 10});
        EXPECT_NEAR(strip.worldPosition().x - before, swipe, 0.01);
        finger().up();
        game().wait(0.25);
        EXPECT_EQ(strip.x(), (1 - page) * 680);
        const auto current =
            descendants(tray, [](const Node& dot) { return pictureOf(dot) == "common/page_c.png"; });
        ASSERT_EQ(current.size(), 1U);
        // The dots stand 1.5 widths apart, with the dot of page 2 at the middle, 340.
        EXPECT_EQ(current[0]->x(), 340 + (page - 2) * 1.5f * current[0]->size().width);
    }
    // Swipes that spring back must add no entry.
    EXPECT_EQ(tray.pagesSeen, (std::vector{1, 2, 3, 2}));
}

TEST_F(SwipingTest, AFingerHoldsAStripThatWasStillSliding) {
    const Node& strip = open<PagedTray>().ui().child("tool");
    // Pressed with no wait, while the opening slide still runs. The strip must end at page 1's
    // place, 0, plus the finger's 300 - 360 = -60, and stay there while held.
    finger().down({360, 10});
    finger().slide({300, 10});
    game().wait(0.3);
    EXPECT_EQ(strip.x(), -60);
}

TEST_F(SwipingTest, AToolIsDraggedOnlyOnceTheFingerLeavesTheTray) {
    PagedTray& tray = open<PagedTray>();
    game().wait(1.25);
    finger().down(tray.ui().child("tool/tool1").childAt(1));
    // Mostly sideways and still over the tray, so no tool comes along. The next 100 upwards leave
    // the tray and pick it up, and the strip then goes back to its page.
    finger().slide(finger().position() + Vec2{-150, 40});
    EXPECT_FALSE(tray.getDropingView());
    finger().slide(finger().position() + Vec2{0, 100});
    EXPECT_TRUE(tray.getDropingView());
    finger().up();
    game().wait(0.25);
    EXPECT_EQ(tray.ui().child("tool").x(), 0);
}

TEST_F(SwipingTest, ABackgroundScrollsOnlyItsOwnWayAndWithinItsEnds) {
    BgListView& list = open<BgListView>();
    // A touch must do no harm before there is any background.
    finger().tap({100, 100});
    list.addBgView({400, 400}, {900, 900}, create<Node>(), BGLIST_DIRECTION::Horizontal);
    finger().drag({300, 300}, {200, 100});
    EXPECT_LT(game().node<ScrollView>().offset().x, -99);
    EXPECT_EQ(list.getBgScrollY(), 0);

    // A second background replaces the first, as the child count shows.
    list.addBgView({400, 400}, {900, 900}, create<Node>(), BGLIST_DIRECTION::Vertical);
    EXPECT_EQ(list.childCount(), 1);
    list.setBgScrollY(-200);
    EXPECT_EQ(list.getBgScrollY(), -200);
    // The finger goes down by 380, which would give -200 - 380 = -580. The offset stops at 400 -
    // 900 = -500, where the content ends.
    finger().drag({300, 390}, {200, 10});
    EXPECT_EQ(game().node<ScrollView>().offset(), (Vec2{0, -500}));
}

} // namespace
} // namespace veltrow
