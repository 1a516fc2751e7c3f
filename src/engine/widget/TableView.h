#pragma once

#include "engine/widget/ScrollView.h"

namespace veltrow {

class TableView;

/// One entry of a table. The table gives it its index, size and place.
class TableCell : public Node {
public:
    int index() const { return index_; }

private:
    friend class TableView;

    int index_ = 0;
};

/// Supplies a table's cells and hears of taps and scrolling. It must outlive the table, as an ancestor does.
class TableSource : public ScrollViewDelegate {
public:
    /// Also asked at every scroll; the table reloads when the answer has changed.
    virtual int numberOfCellsInTableView(TableView& table) = 0;
    virtual Size tableCellSizeForIndex(TableView& table, int index) = 0;
    /// Makes a cell. The cells of the last load still exist, so their content can be moved over.
    virtual Owned<TableCell> tableCellAtIndex(TableView& table, int index) = 0;
    virtual void tableCellTouched(TableView& table, TableCell& cell) = 0;
};

/// A scrolling column of cells from the top down, or a row from the left. The game's lists are short, so
/// every cell stays loaded.
class TableView : public ScrollView {
public:
    TableView() = default;
    TableView(TableSource& source, Size viewSize, ScrollDirection direction);

    /// Makes all cells anew and shows the start. The table is empty until then.
    void reloadData();

    int cellCount() const { return static_cast<int>(cells_.size()); }
    TableCell* cellAtIndex(int index) const;
    /// The cell under a finger that is down and has not begun to scroll.
    TableCell* touchedCell() const { return isPressed() ? touched_.get() : nullptr; }
    /// The cell that lifting the finger there would tap, if any.
    TableCell* cellTappedAt(Vec2 world) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void didScroll() override;

private:
    void arrangeCells();
    TableCell* cellAt(Vec2 world) const;

    TableSource* source_ = nullptr;
    std::vector<Handle<TableCell>> cells_;
    Handle<TableCell> touched_;
};

} // namespace veltrow
