#pragma once

#include "engine/widget/TableView.h"
#include "framework/DropView.h"
#include "framework/ListIconView.h"

namespace veltrow {

enum class LIST_DIRECTION : int { Vertical = 1, Horizontal = 2 };

/// A scrolling column or row of icons in its layout's "quyu", with the thumb "jindu" on the track
/// "jindu_tiao".
class ListView : public DropView, public TableSource {
public:
    using Icons = std::vector<Owned<ListIconView>>;

    /// Builds the list anew. The icons show once one of the `play...` calls has loaded them.
    void addIconView(Icons icons, LIST_DIRECTION direction);
    int iconCount() const { return static_cast<int>(icons_.size()); }
    /// Null past the end.
    ListIconView* iconAt(int index) const;
    /// The size of an icon's cell.
    Size getIconSize(int index) const;

    /// Slides the list in or out, by the size of its "bg".
    void setListVisible(bool visible);

    /// Loads the icons and scrolls from the end back to the start.
    void playEndSlideStart();
    /// Load the icons and scroll from the minimum offset to the maximum, or on by that part of the list's
    /// length.
    void playStartSlideEnd() { playStartSlideNum(1); }
    void playStartSlideNum(float fraction);

    Vec2 getListMinContentOffset() const { return table_->minOffset(); }
    int getListScrollY() const { return static_cast<int>(table_->offset().y); }
    void setListScrollY(int y) { table_->setOffset({table_->offset().x, static_cast<float>(y)}); }
    /// Moves the thumb to where the list is scrolled.
    void decodeJinDu();

    /// Whether icons can be dragged out of the list.
    bool getIsDroped() const { return isDroped_; }
    void setIsDroped(bool draggable) { isDroped_ = draggable; }
    /// Whether a touch outside the icons closes the list.
    bool getIsClickClose() const { return isClickClose_; }
    void setIsClickClose(bool closes) { isClickClose_ = closes; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    virtual void onListDropBegan(const Touch& touch);
    virtual void onListDropMoved(const Touch& touch) { onDropMove(touch); }
    virtual void onListDropEnded(const Touch& touch);
    /// A touch outside the icons closes the list.
    virtual void onCloseList() {}
    /// A list does not zoom.
    virtual void scrollViewDidZoom(ScrollView&) {}

    void onEnter() override;
    /// A tap on an icon that is locked behind a video, or that commits by itself.
    bool commitsOnRelease(const Touch& touch) const override;
    void abandonTouch(const Touch& touch) override;

    int numberOfCellsInTableView(TableView& table) override;
    Size tableCellSizeForIndex(TableView&, int index) override { return getIconSize(index); }
    Owned<TableCell> tableCellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableCell& cell) override;

private:
    bool isVertical() const { return direction_ == LIST_DIRECTION::Vertical; }
    bool isPulledOut(const ListIconView& icon, Vec2 point) const;

    std::vector<Handle<ListIconView>> icons_;
    /// Owns each icon until its first cell takes it over.
    Icons unloaded_;
    Handle<TableView> table_;
    Handle<ListIconView> touchedIcon_;
    Vec2 touchPoint_;
    LIST_DIRECTION direction_ = LIST_DIRECTION::Horizontal;
    bool placed_ = false;
    bool isDroped_ = false;
    bool isClickClose_ = false;
};

} // namespace veltrow
