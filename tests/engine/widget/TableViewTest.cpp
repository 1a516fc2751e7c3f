/*
 * Drives a scrolling table with simulated touches and counted steps, then checks where its offset
 * rests, which cells report a tap and what is drawn. The fixture is the table's own source: it is
 * asked for count, sizes and cells, and collects taps in tapped_, so count_ has to be set before
 * reloadData(). Ten cells are 1000 long in a window of 300, which gives offsets from -700, the top
 * of the list, to 0.
 */
#include "engine/widget/TableView.h"

#include "engine/EngineTest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

#include <algorithm>

namespace veltrow {
namespace {

using ::testing::ElementsAre;

/// Cells of 100 x 100 seen through a window of 100 x 300 at (200, 200).
class TableViewTest : public EngineTest, public TableSource {
protected:
    int numberOfCellsInTableView(TableView&) override { return count_; }
    Size tableCellSizeForIndex(TableView&, int) override { return {100, 100}; }
    void tableCellTouched(TableView&, TableCell& cell) override { tapped_.push_back(cell.index()); }
    Owned<TableCell> tableCellAtIndex(TableView&, int) override {
        auto cell = create<TableCell>();
        cell->add<Sprite>(std::make_shared<Texture>(Image(100, 100, kWhite))).setAnchor({});
        return cell;
    }

    TableView& addTable(int count, ScrollDirection direction = ScrollDirection::Vertical) {
        count_ = count;
        auto& table = scene().add<TableView>(*this, Size{100, 300}, direction);
        table.setPosition({200, 200});
        table.listenForTouches();
        table.reloadData();
        return table;
    }
    static void drag(Vec2 from, Vec2 way, int stepsHeld = 0) {
        constexpr int kMoves = 5;
        stage().input().touchDown(from);
        for (int i = 1; i <= kMoves; ++i) {
            steps(1);
            stage().input().touchMove(from + way * static_cast<float>(i) / kMoves);
        }
        // Extra steps with the finger at rest take the speed out of a drag, so that the lift
        // starts no coasting.
        steps(1 + stepsHeld);
        stage().input().touchUp(from + way);
        steps(1);
    }

    int count_ = 0;
    std::vector<int> tapped_;
};

TEST_F(TableViewTest, AShakyTapPicksACellButADragOrAHiddenTableDoesNot) {
    TableView& table = addTable(10);
    drag({250, 450}, {5, 10});
    drag({250, 150}, {});
    // Rows 0 to 2 fill the window at first. With the list 200 higher, the press at y 450 meets
    // cell 2 instead of cell 0.
    drag({250, 250}, {0, 200}, 60);
    EXPECT_NEAR(table.offset().y, table.minOffset().y + 200, 0.01f);
    drag({250, 450}, {});
    table.setVisible(false);
    drag({250, 350}, {});
    EXPECT_THAT(tapped_, ElementsAre(0, 2));
}

TEST_F(TableViewTest, AFlingCoastsAlongTheListAndComesToRest) {
    TableView& table = addTable(30, ScrollDirection::Horizontal);
    drag({290, 300}, {-80, 50});
    steps(180);
    const Vec2 rest = table.offset();
    // The finger covered 80, so the rest of the way is coasting. Its 50 upwards must not leak into
    // a horizontal list.
    EXPECT_LT(rest.x, -200);
    EXPECT_EQ(rest.y, 0);
    steps(10);
    EXPECT_EQ(table.offset(), rest);
}

TEST_F(TableViewTest, PulledPastItsEndItSpringsBackOrDoesNotGive) {
    TableView& table = addTable(10);
    drag({250, 450}, {0, -200});
    EXPECT_LT(table.offset().y, -730);
    steps(60);
    EXPECT_EQ(table.offset().y, -700);

    table.setBounces(false);
    drag({250, 450}, {0, -200});
    EXPECT_EQ(table.offset().y, -700);
}

TEST_F(TableViewTest, AGlideEndsWithinTheLimitsUnlessAFingerCatchesIt) {
    TableView& table = addTable(10);
    table.scrollTo({0, 999}, 0.5f);
    steps(31);
    EXPECT_EQ(table.offset(), table.maxOffset());

    table.scrollTo(table.minOffset(), 0.5f);
    steps(15);
    // Half of a 30-step glide from 0 to -700 is -350. The tolerance allows for one step of about
    // 23, and the held finger shows that the glide does not resume.
    drag({250, 450}, {}, 30);
    EXPECT_NEAR(table.offset().y, -350, 30);
}

TEST_F(TableViewTest, AShortListStaysAtTheTopAndALongOneIsClipped) {
    TableView& table = addTable(1);
    EXPECT_EQ(table.minOffset(), Vec2{});
    // A lone cell hangs from the top edge: 200 + 300 - 100 = 400.
    EXPECT_EQ(table.cellAtIndex(0)->worldPosition(), (Vec2{200, 400}));

    count_ = 10;
    table.reloadData();
    table.setOffset({0, -350});
    EXPECT_EQ(table.container().childCount(), 10);
    const Image shot = engine().screenshot();
    EXPECT_EQ(std::ranges::count(shot.pixels(), kWhite), 100 * 300);
}

} // namespace
} // namespace veltrow
