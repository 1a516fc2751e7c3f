/*
 * Fills a scroll view with cells from a source, stacks them and reports taps. A load makes the
 * cells, arranges them and scrolls to the start, in that order, since the limits depend on the
 * arranged size. Each scroll compares the source's count with the loaded cells and loads again if
 * they differ.
 */
#include "engine/widget/TableView.h"

#include <algorithm>
#include <utility>

namespace veltrow {

TableView::TableView(TableSource& source, Size viewSize, ScrollDirection direction)
    : ScrollView(viewSize, direction), source_(&source) {
    setDelegate(&source);
}

void TableView::reloadData() {
    // A copy, since the loops below change the container's children. The old cells go only after
    // the new ones are made, so that the source can still take content from them.
    const NodeList oldCells = container().children();
    const int count = source_ ? source_->numberOfCellsInTableView(*this) : 0;
    cells_.clear();
    for (int index = 0; index < count; ++index) {
        TableCell& cell = container().addChild(source_->tableCellAtIndex(*this, index));
        cell.index_ = index;
        cell.setSize(source_->tableCellSizeForIndex(*this, index));
        cells_.emplace_back(cell);
    }
    for (Node& cell : oldCells) {
        cell.removeFromParent();
    }
    arrangeCells();
    setOffset({maxOffset().x, minOffset().y});
}

void TableView::arrangeCells() {
    const bool isRow = direction() == ScrollDirection::Horizontal;
    Size total;
    for (const auto& cell : cells_) {
        total = {total.width + cell->size().width, total.height + cell->size().height};
    }
    const Size content = isRow ? Size{std::max(total.width, size().width), size().height}
                               : Size{size().width, std::max(total.height, size().height)};
    float passed = 0;
    for (const auto& cell : cells_) {
        const float length = isRow ? cell->size().width : cell->size().height;
        // Columns fill downwards from the top: in a view 300 high, cells of 100 and 50 get y = 200
        // and y = 150.
        cell->setPosition(isRow ? Vec2{passed, 0} : Vec2{0, content.height - passed - length});
        passed += length;
    }
    setContentSize(content);
}

TableCell* TableView::cellAtIndex(int index) const {
    return index >= 0 && index < cellCount() ? cells_[static_cast<std::size_t>(index)].get() : nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    touched_ = cellAt(touch.location);
    return ScrollView::onTouchBegan(touch);
}

TableCell* TableView::cellTappedAt(Vec2 world) const {
    TableCell* cell = touchedCell();
    // The finger must lift on the cell where it went down, without having scrolled.
    return cell && isShown() && cell == cellAt(world) ? cell : nullptr;
}

void TableView::onTouchEnded(const Touch& touch) {
    // Looked up first, because the base class drops the grip that `touchedCell` depends on. The
    // source hears of the tap last, when the touch is over, so it may reload the table.
    TableCell* cell = cellTappedAt(touch.location);
    ScrollView::onTouchEnded(touch);
    if (cell) {
        source_->tableCellTouched(*this, *cell);
    }
}

void TableView::didScroll() {
    // A negative count loads no cells, so it has to compare as 0; otherwise the reload, which
    // scrolls as well, would set off another without end.
    if (source_ && std::max(source_->numberOfCellsInTableView(*this), 0) != cellCount()) {
        reloadData();
    }
    ScrollView::didScroll();
}

TableCell* TableView::cellAt(Vec2 world) const {
    const auto found = std::ranges::find_if(cells_, [world](const auto& cell) { return cell->hits(world); });
    // Cells scrolled out of the window still have a place there, so the point must lie inside the
    // view too.
    return found != cells_.end() && contains(world) ? found->get() : nullptr;
}

} // namespace veltrow
