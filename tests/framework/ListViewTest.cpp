/*
 * Exercises a list of icons: taps and the mark they move, scrolling and its thumb, pulling an icon
 * out, closing, and cancelled touches. Column builds the list's parts from plain squares, fill()
 * replaces its icons and starts a slide, and showColumn() lets that slide pass before a test
 * touches anything. Icons are 100 apart, so at rest icon 0 is centred at y 350, icon 1 at 250 and
 * so on. Four fit the height of 400; six overflow it by 200.
 */
#include "bridge/HostCallbacks.h"
#include "bridge/RewardVideoManager.h"
#include "framework/ListSUIView.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

class Icon : public ListIconView {
public:
    std::vector<Vec2> taps;

    void onClick(Vec2 point) override { taps.push_back(point); }
};

/// A column of 200 by 400 at the origin. The thumb's y runs from 350 down to 50.
template <class Base>
class Column : public Base {
public:
    void fill(int count) {
        ListView::Icons icons;
        for (int index = 0; index < count; ++index) {
            icons.push_back(create<Icon>());
            icons.back()->addFile("duigou.png", 0.2f);
            icons.back()->setIsClickFlag(SelectionMark::Halo);
        }
        this->addIconView(std::move(icons), LIST_DIRECTION::Vertical);
        this->playEndSlideStart();
    }
    // The unchecked cast holds because fill() puts nothing but Icon objects into the list.
    Icon& icon(int index) const { return static_cast<Icon&>(*this->iconAt(index)); }
    float thumbY() const { return this->ui().child("jindu").y(); }

protected:
    void onRun() override {
        Node& root = this->template add<Node>();
        this->setUINode(&root);
        addSquare(root, "bg", {});
        addSquare(root, "jindu", {220, 0});
        addSquare(root, "jindu_tiao", {220, 200}).setSize({10, 400});
        // Squares are placed by their centre, so this area spans 0 to 200 across and 0 to 400 up.
        // The thumb that thumbY() reads lies outside it, at x 220.
        addSquare(root, "quyu", {100, 200}).setSize({200, 400});
    }
};

class ListViewTest : public BlankScreenTest {
protected:
    ListViewTest() { begin(); }

    template <class Base = ListView>
    Column<Base>& showColumn(int count) {
        auto& list = showView<Column<Base>>();
        list.fill(count);
        game().wait(0.6);
        return list;
    }
};

TEST_F(ListViewTest, ATapMovesTheMarkAndSkipsFillers) {
    auto& list = showColumn(4);
    // A picture at opacity 0 makes icon 2 a filler: its tap is dropped and the mark stays on icon
    // 1.
    list.icon(2).child("icon").setOpacity(0);
    finger().tap({100, 350});
    // A move of (2, 1) is still a tap, reported at the point of the lift.
    finger().drag({100, 250}, {102, 251}, 1);
    finger().tap({100, 150});

    EXPECT_EQ(list.icon(0).taps.size(), 1U);
    EXPECT_THAT(list.icon(1).taps, testing::ElementsAre(Vec2{102, 251}));
    EXPECT_THAT(list.icon(2).taps, testing::IsEmpty());
    EXPECT_EQ(findAll(list, "list_yes").size(), 1U);
    EXPECT_TRUE(list.icon(1).find("list_yes"));
}

TEST_F(ListViewTest, TheThumbFollowsTheScrollAndAScrollIsNoTap) {
    auto& list = showColumn(6);
    EXPECT_EQ(list.thumbY(), 350);
    // The finger travels 370 but the list has just 200 to give, so it has to stop with its last
    // icon at y 50.
    finger().drag({100, 20}, {100, 390});
    game().wait(2);
    EXPECT_EQ(list.thumbY(), 50);
    EXPECT_EQ(centreOf(list.icon(5)), (Vec2{100, 50}));
    EXPECT_FALSE(findAny(list, "list_yes"));

    list.playEndSlideStart();
    game().wait(0.6);
    EXPECT_EQ(centreOf(list.icon(0)), (Vec2{100, 350}));
}

TEST_F(ListViewTest, TheThumbOfAListTooShortToScrollStaysAtTheTop) {
    auto& list = showColumn(6);
    // Four icons fill the height exactly and leave a scroll range of zero, as do one and none. The
    // thumb is read during the pull as well, before the lift could put it back.
    for (const int count : {4, 1, 0}) {
        list.fill(count);
        EXPECT_EQ(list.thumbY(), 350) << count << " at rest";
        finger().down({100, 100});
        finger().slide({100, 300});
        EXPECT_EQ(list.thumbY(), 350) << count;
        finger().up();
    }
}

TEST_F(ListViewTest, AnIconCanBePulledOutAcrossTheList) {
    auto& list = showColumn(4);
    list.setIsDroped(true);
    finger().down({100, 350});
    // Sideways, 60 is not yet enough to pull an icon out; 61 is. While its copy is out the icon
    // itself is hidden, and its return counts as no tap.
    finger().move({160, 350});
    EXPECT_FALSE(game().find("drop_view"));
    finger().move({161, 350});
    EXPECT_TRUE(game().find("drop_view") && !list.icon(0).isVisible());
    finger().up();
    game().wait(0.4);
    EXPECT_TRUE(list.icon(0).isVisible() && list.icon(0).taps.empty());
}

TEST_F(ListViewTest, ATouchOutsideCanCloseTheListUntilItIsShownAgain) {
    auto& list = showColumn(4);
    list.setIsClickClose(true);
    finger().tap({500, 500});
    game().wait(0.7);
    EXPECT_FALSE(list.isVisible());
    // Closing leaves the list 100 to the side, so showing it has to bring it back before the tap
    // at x 100 can meet icon 0.
    EXPECT_EQ(list.position(), (Vec2{100, 0}));
    list.setListVisible(true);
    game().wait(0.5);
    finger().tap({100, 350});
    EXPECT_EQ(list.icon(0).taps.size(), 1U);
}

TEST_F(ListViewTest, ACancelEndsAScrollOrATapAsALiftUnlessItWouldAskForAVideo) {
    auto& list = showColumn(6);
    finger().down({100, 20});
    finger().slide({100, 390});
    finger().cancel();
    game().wait(2);
    // Two readings a second apart show that the scroll has come to rest although no lift was ever
    // reported.
    const int stopped = list.getListScrollY();
    game().wait(1);
    EXPECT_EQ(list.getListScrollY(), stopped);
    EXPECT_LT(list.thumbY(), 350) << "it has scrolled";
    EXPECT_FALSE(findAny(list, "list_yes")) << "a scroll is no tap";

    list.playEndSlideStart();
    game().wait(0.6);
    finger().down({100, 350});
    finger().cancel();
    EXPECT_EQ(list.icon(0).taps.size(), 1U);

    list.icon(1).setIconName("locked");
    // The lock is matched to the icon by name. A cancel on a locked icon neither asks for a video
    // nor moves the mark; a real tap asks once, and still does not reach the icon.
    RewardVideoManager::getInstance().locks.push_back({"locked", 0, false});
    game().tell(HostCallback::kVideoReady);
    finger().down({100, 250});
    finger().cancel();
    EXPECT_EQ(events.count("host", "showRewardVideo"), 0);
    EXPECT_TRUE(list.icon(0).find("list_yes"));
    finger().tap({100, 250});
    EXPECT_EQ(events.count("host", "showRewardVideo"), 1);
    EXPECT_THAT(list.icon(1).taps, testing::IsEmpty());
}

TEST_F(ListViewTest, APopupListSwallowsTouchesOutsideItsIcons) {
    const auto& list = showColumn<ListSUIView>(4);
    const auto& screen = showView<TouchCounter<>>();
    // The drag ends on icon 0 but began outside, so it is no tap there, and the list keeps it from
    // the screen as well.
    finger().drag({500, 350}, {100, 350});
    EXPECT_EQ(screen.touches, 0);
    EXPECT_THAT(list.icon(0).taps, testing::IsEmpty());
    finger().tap({100, 350});
    EXPECT_EQ(list.icon(0).taps.size(), 1U);
}

} // namespace
} // namespace veltrow
