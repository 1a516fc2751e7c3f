/*
 * Shows icons in a scrolling table and sorts each touch into a scroll, a tap or a drag out of the
 * list. `addIconView` stores the icons and creates the table, then a `play...` call reloads it,
 * upon which the table asks back here for counts, sizes and cells. Touches go to the table until
 * an icon is pulled out sideways, and from then on to the drop methods. `touchPoint_` holds the
 * start of the touch while it moves and its end once it is released.
 */
#include "framework/ListView.h"

#include "bridge/RewardVideoManager.h"
#include "dormant/collection/CollectionManager.h"
#include "engine/action/Actions.h"
#include "framework/TouchPriority.h"
#include "services/SoundManager.h"

#include <algorithm>
#include <utility>

namespace veltrow {
namespace {

constexpr float kShortestCell = 100;
constexpr float kPullOutDistance = 60;
constexpr float kDraggedIconScale = 1.2f;
constexpr float kScrollSeconds = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kHideDelay = 0.1f;

/// An entry with a transparent picture only fills a place.
bool isFiller(const ListIconView& icon) {
    // An entry without a child "icon" does not count as a filler.
    const Node* picture = icon.find("icon");
    return picture && picture->opacity() == 0;
}

} // namespace

void ListView::onEnter() {
    listenForTouches({TouchPriority::kList});
}

void ListView::addIconView(Icons icons, LIST_DIRECTION direction) {
    if (table_) {
        table_->removeFromParent();
    }
    unloaded_ = std::move(icons);
    // The handles keep the order of `unloaded_`, so one index serves both, even after an icon has
    // moved into a cell.
    icons_.clear();
    for (const auto& icon : unloaded_) {
        icons_.emplace_back(*icon);
    }
    direction_ = direction;

    Node& area = ui().child("quyu");
    table_ = area.add<TableView>(*this, area.size(),
                                 isVertical() ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    // The area cancels the layout's scale and the table applies it again: at 0.8 that gives 0.8 *
    // 1.25 * 0.8 = 0.8, so the icons are drawn at the layout's scale. Only the x scale is used,
    // for both axes.
    area.setScale(1 / ui().scale().x);
    table_->setScale(ui().scale().x);
}

ListIconView* ListView::iconAt(int index) const {
    return index >= 0 && index < iconCount() ? icons_[static_cast<std::size_t>(index)].get() : nullptr;
}

// Across the list a cell is as wide as the table; along it, it is as long as the icon but at least
// `kShortestCell`. In a vertical list an icon 60 high gets a cell of 100, and one 140 high keeps
// 140. Before the table exists the icon's own size is returned, and for a bad index an empty one.
Size ListView::getIconSize(int index) const {
    const ListIconView* icon = iconAt(index);
    if (!icon) {
        return {};
    }
    if (!table_) {
        return icon->size();
    }
    return isVertical() ? Size{table_->size().width, std::max(icon->size().height, kShortestCell)}
                        : Size{std::max(icon->size().width, kShortestCell), table_->size().height};
}

int ListView::numberOfCellsInTableView(TableView&) {
    // The table asks at every scroll.
    decodeJinDu();
    return iconCount();
}

Owned<TableCell> ListView::tableCellAtIndex(TableView&, int index) {
    auto cell = create<TableCell>();
    if (ListIconView* icon = iconAt(index)) {
        icon->setPosition(getIconSize(index).centre());
        // An icon with a parent still sits in an earlier cell and is taken out of it. One without
        // has not been shown yet and is moved out of `unloaded_`, which happens once per icon.
        cell->addChild(icon->parent() ? icon->detach()
                                      : std::move(unloaded_[static_cast<std::size_t>(index)]));
    }
    return cell;
}

void ListView::tableCellTouched(TableView&, TableCell& cell) {
    ListIconView* tapped = iconAt(cell.index());
    if (!tapped || isFiller(*tapped)) {
        return;
    }
    RewardVideoManager& videos = RewardVideoManager::getInstance();
    // A tap on a locked icon goes to the video manager alone, and the present selection keeps its
    // mark.
    if (videos.getIconIsLock(*tapped)) {
        videos.onClickIconLock(*tapped);
        return;
    }
    // Every icon is told, so that the one selected before loses its mark.
    for (const auto& icon : icons_) {
        icon->onClickEffect(icon == tapped);
    }
    CollectionManager::getInstance().openCollect();
    tapped->onClick(touchPoint_);
    SoundManager::getInstance().playClickToolDouDou();
}

bool ListView::onTouchBegan(const Touch& touch) {
    if (table_ && table_->onTouchBegan(touch)) {
        // For now this is the point from which `isPulledOut` measures.
        touchPoint_ = touch.location;
        const TableCell* cell = table_->touchedCell();
        touchedIcon_ = cell ? iconAt(cell->index()) : nullptr;
        return true;
    }
    if (isClickClose_) {
        onCloseList();
        setListVisible(false);
    }
    // The touch that closes the list is not claimed, so other listeners can still get it.
    return false;
}

void ListView::onTouchMoved(const Touch& touch) {
    if (getDropNode()) {
        onListDropMoved(touch);
    } else if (isDroped_ && touchedIcon_ && isPulledOut(*touchedIcon_, touch.location)) {
        // The table has to drop the touch before the drag starts, or it would go on treating it as
        // a scroll or tap.
        table_->onTouchCancelled(touch);
        onListDropBegan(touch);
        // Cleared only now, because `onListDropBegan` reads it.
        touchedIcon_.reset();
    } else if (table_) {
        table_->onTouchMoved(touch);
    }
}

void ListView::onTouchEnded(const Touch& touch) {
    if (getDropNode()) {
        onListDropEnded(touch);
        return;
    }
    touchedIcon_.reset();
    // Must precede the table's `onTouchEnded`, as a tap found there hands this point to the icon's
    // `onClick`.
    touchPoint_ = touch.location;
    if (table_) {
        table_->onTouchEnded(touch);
    }
}

// Foretells what a release here would do, by the same filler and lock tests as `tableCellTouched`.
// During a drag it is false.
bool ListView::commitsOnRelease(const Touch& touch) const {
    const TableCell* cell = table_ && !getDropNode() ? table_->cellTappedAt(touch.location) : nullptr;
    const ListIconView* icon = cell ? iconAt(cell->index()) : nullptr;
    return icon && !isFiller(*icon) &&
           (RewardVideoManager::getInstance().getIconIsLock(*icon) || icon->commitsOnTap());
}

void ListView::abandonTouch(const Touch& touch) {
    touchedIcon_.reset();
    if (table_) {
        table_->onTouchCancelled(touch);
    }
    DropView::abandonTouch(touch);
}

// Only movement across the scroll direction counts, to either side, so scrolling never pulls an
// icon out. At a layout scale of 0.5 the finger must move more than 30.
bool ListView::isPulledOut(const ListIconView& icon, Vec2 point) const {
    const Vec2 moved = point - touchPoint_;
    const float across = std::abs(isVertical() ? moved.x : moved.y);
    return across > kPullOutDistance * ui().scale().x && !isFiller(icon) && icon.getIconNum() >= 0 &&
           !RewardVideoManager::getInstance().getIconIsLock(icon);
}

void ListView::onListDropBegan(const Touch& touch) {
    setDropNode(touchedIcon_.get());
    // A framed icon leaves its frame behind.
    const std::string picture = touchedIcon_->find("icon_bg") ? touchedIcon_->getFileName() : "";
    onDropBegin(touch, picture, false, 0, kDraggedIconScale);
}

void ListView::onListDropEnded(const Touch& touch) {
    if (Node* copy = getDropingView()) {
        copy->setVisible(false);
    }
    onDropEnd(touch);
}

void ListView::setListVisible(bool visible) {
    if (!table_) {
        return;
    }
    // A vertical list leaves to the right by its background's width, a horizontal one downwards by
    // its height. A "bg" 200 wide at scale 0.8 gives {160, 0}.
    const Vec2 offScreen = ui().child("bg").size().at(isVertical() ? Vec2{1, 0} : Vec2{0, -1}) * ui().scale();
    // Taken back when a slide in ends. After a slide out it stays in force until the list is shown
    // again.
    clearEvent(true);
    ui().stopActions();
    stopActions();
    if (!visible) {
        run(sequence(delay(kHideDelay), moveTo(kSlideSeconds, offScreen), hide()));
        return;
    }
    setVisible(true);
    // Only the first showing jumps to the start of the slide. Later ones start from wherever the
    // list is, so a slide out that is cut short simply turns round.
    if (!std::exchange(placed_, true)) {
        setPosition(offScreen);
    }
    run(sequence(moveTo(kSlideSeconds, {}), call([this] { clearEvent(false); })));
}

// Needs the table, so `addIconView` must have run. The start of the list is the minimum offset in
// a vertical list but the maximum in a horizontal one, hence the swapped ends.
void ListView::playEndSlideStart() {
    TableView& table = *table_;
    table.reloadData();
    table.setOffset(isVertical() ? table.maxOffset() : table.minOffset());
    table.scrollTo(isVertical() ? table.minOffset() : table.maxOffset(), kScrollSeconds);
}

void ListView::playStartSlideNum(float fraction) {
    TableView& table = *table_;
    table.reloadData();
    table.setOffset(table.minOffset());
    // The fraction is of the whole content length, not of the scrollable range. With a content
    // height of 1000 and a minimum offset of -600, 0.25 scrolls to -350.
    const Vec2 way = table.contentSize().at(isVertical() ? Vec2{0, fraction} : Vec2{fraction, 0});
    table.scrollTo(table.minOffset() + way, kScrollSeconds);
}

void ListView::decodeJinDu() {
    Node* thumb = ui().find("jindu");
    const Node* track = ui().find("jindu_tiao");
    if (!thumb || !track || !table_) {
        return;
    }
    // A list too short to scroll has its start at offset 0.
    const float start = table_->minOffset().y;
    // Runs from 0 at the start to 1 at the end: with a start of -400, an offset of -100 gives
    // 0.75. The clamp keeps the thumb on its track while the list is pulled past an end.
    const float scrolled = start < 0 ? std::clamp(1 - table_->offset().y / start, 0.0f, 1.0f) : 0;
    const float travel = track->size().height - thumb->size().height;
    // With a track of 300 and a thumb of 60 the travel is 240, so the thumb goes from 120 above
    // the track's position to 120 below it.
    thumb->setY(track->y() + travel / 2 - travel * scrolled);
}

} // namespace veltrow
