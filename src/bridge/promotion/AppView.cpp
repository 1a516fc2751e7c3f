/*
 * Shows the more-apps page, filled cell by cell by a chain of calls. Polling waits for both lists,
 * then addXin fills the new section and hands over to the rows of hot apps. Each finished icon
 * starts the next cell, and a missing one is requested and looked for again until it is there. The
 * counters for column, row and new apps mark the current cell, and isGengDuo_ tells which list
 * they refer to. Touches go to the close button or to the page, where a tap opens an app.
 */
#include "bridge/promotion/AppView.h"

#include "bridge/SDKManager.h"
#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/Panels.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/ScrollView.h"
#include "framework/TouchPriority.h"
#include "services/EffectManager.h"

#include <algorithm>
#include <utility>

namespace veltrow {
namespace {

constexpr int kPollAction = 1200;

constexpr int kAppsPerRow = 4;
constexpr float kRowPitch = 280;
constexpr float kBottomMargin = 20;
constexpr Vec2 kBadgePlace{0.95f, 0.95f};
/// The places in the new list that wear the badge, for each of the groups.
constexpr int badgeGroups[AppManager::kBadgeGroups][4] = {{1, 4, 6, 11}, {2, 5, 8, 12},  {3, 6, 8, 11},
                                                          {1, 3, 5, 10}, {2, 4, 10, 12}, {3, 5, 7, 10}};

constexpr float kFirstOpeningWait = 0.5f;
constexpr float kWaitBetweenCells = 0.01f;
constexpr float kWaitBetweenSections = 0.33f;
constexpr float kWaitBetweenRows = 0.08f;
constexpr float kWaitBeforeLeaving = 0.3f;
constexpr float kFadeSeconds = 0.5f;

/// A finger that goes further along either axis has dragged, not tapped.
constexpr float kTapReach = 20;

AppManager& apps() {
    return AppManager::getInstance();
}

void fadeIn(Node& node) {
    node.setOpacity(0);
    node.run(fadeTo(kFadeSeconds, Node::kOpaque));
}

} // namespace

void AppView::open() {
    openPanel(create<AppView>());
}

void AppView::onEnter() {
    // The check comes before the panel takes its own name, or it could find itself and claim the
    // priority meant for lying over the exit dialog.
    listenForTouches(
        {isAppViewOrExitDialogOpen() ? TouchPriority::kPromotionOverExitDialog : TouchPriority::kPromotion});
    setName(kAppViewName);
    SDKManager::getInstance().hideBanner();
}

void AppView::onExit() {
    apps().setisFirst(false);
    releaseBanner(*this);
}

void AppView::closeView() {
    if (std::exchange(canTouch_, false)) {
        run(sequence(delay(kWaitBeforeLeaving), slideOut(SlideTo::Left)));
    }
}

void AppView::onRun() {
    loadUIBg("apps/apps_bj_shu.csb", ALIGNTYPE::Centre, SCALETYPE::Cover, kPanelDesignSize);
    buildPage();
    spinner_ = addSpinner(ui(), kFaintSpinner);
    placeOver(*spinner_, xinCells().childAt(0).child("kuang"));
    // The first opening holds back the spinner and the filling for half a second, as long as the
    // slide takes.
    if (apps().getisFirst()) {
        spinner_->setVisible(false);
        after(kFirstOpeningWait, [this] {
            spinner_->setVisible(true);
            waitForLists();
        });
    } else {
        waitForLists();
    }
    slideIn(*this);
}

void AppView::buildPage() {
    const float inset = std::trunc(topInset());
    scrollView_ =
        add<ScrollView>(Size{windowSize().width, windowSize().height - inset}, ScrollDirection::Vertical);
    scrollView_->setName("scroll_view");
    scrollView_->setBounces(false);
    scrollView_->setContentSize(windowSize());
    scrollView_->setOffset(scrollView_->minOffset());
    setUINode(&scrollView_->container().addChild(ReaderManager::getNodeFromStudio(
        "apps/apps_shu.csb", ALIGNTYPE::TopCentre, SCALETYPE::Fit, kPanelDesignSize)));

    closeNode_ = addChild(ReaderManager::getNodeFromStudio("apps/apps_shu_close.csb", ALIGNTYPE::TopLeft,
                                                           SCALETYPE::Fit, kPanelDesignSize));
    // The close button hangs outside the scroll view, so it has to be lowered by the inset itself.
    closeNode_->setY(closeNode_->y() - inset);
    // One that is part of the page would scroll away with it.
    for (Node& button : ui().children("close")) {
        button.setVisible(false);
    }
    hideChildren(xinCells());
}

void AppView::waitForLists() {
    pollForLists(*this, apps().isXin() && apps().isHuoBao(), kPollAction, [this] { getHttp(); });
}

void AppView::getHttp() {
    // The page can be sized as soon as the hot list is there, and the exchange keeps later polls
    // from adding the growth again. Filling needs both lists, and stopping the poll first keeps
    // the chain from starting twice.
    if (apps().isHuoBao() && std::exchange(isLayoutPending_, false)) {
        sizePage();
    }
    if (!isGengDuo_ && apps().isXin() && apps().isHuoBao()) {
        stopAction(kPollAction);
        addXin();
    }
}

void AppView::sizePage() {
    // Rounds up: 8 apps give 2 rows and 9 give 3.
    gengduoRows_ = (static_cast<int>(apps().huobaoList().size()) + kAppsPerRow - 1) / kAppsPerRow;
    Node& end = ui().child("end");
    end.setY(hotRows().y() - kRowPitch * xinCells().scale().x * static_cast<float>(gengduoRows_));
    canScroll_ = end.y() < 0;

    // An end mark at -300 in the container gives a growth of 320. Lifting the page by as much puts
    // the mark 20 above the bottom.
    const float growth = kBottomMargin - scrollView_->container().fromWorld(end.worldPosition()).y;
    scrollView_->setContentSize({windowSize().width, windowSize().height + growth});
    ui().setY(ui().y() + growth);
    scrollView_->setOffset(scrollView_->minOffset());
}

void AppView::addXin() {
    // The section ends with its cells or its list, whichever runs out first. The flag must be set
    // before the hot rows start, as it switches the index, the badge and the download to the hot
    // list.
    if (xinCount_ >= xinCells().childCount() || xinCount_ >= std::ssize(apps().xinList())) {
        isGengDuo_ = true;
        after(apps().getisFirst() ? 0 : kWaitBetweenSections, [this] { addGengDuo(); });
        return;
    }
    const int index = xinCount_++;
    addIcon(xinCells().childAt(index), apps().xinList()[index], true);
}

void AppView::addGengDuo() {
    gengduoRow_ = 0;
    addGengDuoCeng(0);
}

void AppView::addGengDuoCeng(int row) {
    if (row == gengduoRows_) {
        return;
    }
    Node& shelf = hotRows().addChild(ReaderManager::getNodeFromStudio("apps/apps_1ceng_shu.csb"));
    const Node& cells = shelf.child("gengduo");
    hideChildren(cells);
    shelf.setTag(row);
    shelf.setPosition({0, -kRowPitch * cells.scale().y * static_cast<float>(row)});
    gengduoCol_ = 0;
    addGengDuoIcon();
}

void AppView::addGengDuoIcon() {
    const Node& cells = hotRows().childByTag(gengduoRow_).child("gengduo");
    const int index = gengduoRow_ * kAppsPerRow + gengduoCol_;
    // With 6 apps, row 1 stops at column 2, because index 6 is past the list. The next row number
    // is then 2, which equals gengduoRows_ and ends the chain.
    if (gengduoCol_ < cells.childCount() && index < std::ssize(apps().huobaoList())) {
        addIcon(cells.childAt(gengduoCol_++), apps().huobaoList()[index], true);
    } else {
        after(kWaitBetweenRows, [this] { addGengDuoCeng(++gengduoRow_); });
    }
}

// firstCall is false after a wait, so an icon that came late fades in even when this isn't the
// first opening.
void AppView::addIcon(Node& cell, const APP_TYPE& app, bool firstCall) {
    nameCell(cell, cell.child("name"), app);
    if (!app.icon) {
        return waitForIcon(cell, app);
    }
    Node& icon = addIconSprite(cell.child("kuang"), app);
    cell.setVisible(true);
    spinner_->setVisible(false);
    if (apps().getisFirst() || !firstCall) {
        fadeIn(icon);
        fadeIn(cell.child("name"));
    }
    if (currentHasBadge()) {
        cell.add<Sprite>("apps/more_new.png").setPosition(cell.size().at(kBadgePlace));
    }
    if (apps().getisFirst()) {
        after(kWaitBetweenCells, [this] { addNextIcon(); });
    } else {
        addNextIcon();
    }
}

void AppView::waitForIcon(Node& cell, const APP_TYPE& app) {
    spinner_->setVisible(true);
    placeOver(*spinner_, cell.child("kuang"));
    if (isGengDuo_) {
        apps().addPngHttp3(currentIndex());
    } else {
        apps().addPngHttp(currentIndex());
    }
    // The counters stay put while waiting, so each retry asks for the same index. The callback
    // holds references, so the cell and the list entry must stay where they are until the icon
    // comes.
    after(kWaitBetweenCells, [this, &cell, &app] { addIcon(cell, app, false); });
}

void AppView::addNextIcon() {
    if (isGengDuo_) {
        addGengDuoIcon();
    } else {
        addXin();
    }
}

int AppView::currentIndex() const {
    // The counters are already one past the cell being filled, hence the 1 taken off. Row 2 with
    // column 3 gives 2 * 4 + 3 - 1 = 10.
    return (isGengDuo_ ? gengduoRow_ * kAppsPerRow + gengduoCol_ : xinCount_) - 1;
}

bool AppView::currentHasBadge() const {
    return isGengDuo_ ? std::ranges::count(apps().Bottom_New(), currentIndex()) > 0
                      : std::ranges::count(badgeGroups[apps().badgeGroup()], currentIndex()) > 0;
}

bool AppView::onTouchBegan(const Touch& touch) {
    if (!canTouch_) {
        return false;
    }
    setClickNode(firstHit(*closeNode_, {"close"}, touch.location));
    if (!getClickNode()) {
        scrollView_->onTouchBegan(touch);
        setClickNode(this);
        touchStart_ = touch.location;
        touchLast_ = touch.location;
    }
    return true;
}

void AppView::onTouchMoved(const Touch& touch) {
    if (getClickNode() == this && canScroll_) {
        scrollView_->onTouchMoved(touch);
        touchLast_ = touch.location;
    }
}

void AppView::onTouchEnded(const Touch& touch) {
    if (getClickNode() == this) {
        scrollView_->onTouchEnded(touch);
        if (const AppCellHit hit = appAt(touch.location); hit.cell && isTap(touch)) {
            openAppOf(*hit.cell, *hit.list);
        }
    } else if (Node* button = getClickNode()) {
        EffectManager::getInstance().playToFlatToInit(*button, button->scale().x, button->scale().y);
        closeView();
    }
}

// Mirrors the tap branch of onTouchEnded, so the two must change together.
bool AppView::commitsOnRelease(const Touch& touch) const {
    return getClickNode() == this && isTap(touch) && appAt(touch.location).cell;
}

void AppView::abandonTouch(const Touch& touch) {
    if (getClickNode() == this) {
        scrollView_->onTouchCancelled(touch);
    }
    SUIView::abandonTouch(touch);
}

bool AppView::isTap(const Touch& touch) const {
    const Vec2 way = touch.location - touchStart_;
    return std::max(std::abs(way.x), std::abs(way.y)) <= kTapReach;
}

AppView::AppCellHit AppView::appAt(Vec2 point) const {
    // The list goes with the cell, because cells of the two sections stand for entries of
    // different lists.
    if (const Node* cell = firstHit(xinCells().children(), point)) {
        return {cell, &apps().xinList()};
    }
    for (const Node& row : hotRows().children()) {
        if (const Node* cell = firstHit(row.child("gengduo").children(), point)) {
            return {cell, &apps().huobaoList()};
        }
    }
    return {};
}

} // namespace veltrow
