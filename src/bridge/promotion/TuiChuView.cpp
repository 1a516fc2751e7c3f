/*
 * Runs the exit dialog, which offers up to three apps beside its buttons. The cells begin hidden,
 * each with a spinner in its place. When the list is there, a cell draws an index from the pool,
 * polls until the icon exists, then appears instead of its spinner and starts the next. A release
 * opens the app of a cell, closes the dialog, passes the exit on to SDKManager or opens the
 * more-apps panel.
 */
#include "bridge/promotion/TuiChuView.h"

#include "bridge/SDKManager.h"
#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/AppView.h"
#include "bridge/promotion/Panels.h"
#include "framework/TouchPriority.h"

namespace veltrow {
namespace {

constexpr std::string_view kSpinners = "loading_node";
constexpr int kPollAction = 1201;
constexpr int kMostApps = 3;
constexpr float kIconPollSeconds = 0.1f;

} // namespace

void TuiChuView::onEnter() {
    listenForTouches({TouchPriority::kExitDialog});
    setName(kTuiChuViewName);
    SDKManager::getInstance().hideBanner();
}

void TuiChuView::onExit() {
    releaseBanner(*this);
}

void TuiChuView::onRun() {
    addGrayLayer();
    loadUI("apps/tuichu_shu.csb", ALIGNTYPE::Centre, SCALETYPE::Fit, kPanelDesignSize);
    hideChildren(cells());
    addSpinners();
    pollForLists(*this, AppManager::getInstance().isTuiChu(), kPollAction, [this] { getHttp(); });
    slideIn(*this);
}

void TuiChuView::addSpinners() {
    Node& holder = ui().add<Node>();
    holder.setName(kSpinners);
    // The holder copies the place and scale of the cells' own parent, so that both line up. The
    // spinners can't be children of the cells, which are hidden at this point.
    holder.setPosition(cells().position());
    holder.setScale(cells().scale().x);
    for (const Node& cell : cells().children()) {
        Node& spinner = addSpinner(holder);
        // The tag pairs the spinner with its cell, so that addIcon can remove the right one.
        spinner.setTag(cell.tag());
        placeOver(spinner, cell);
    }
}

void TuiChuView::getHttp() {
    if (const AppManager& apps = AppManager::getInstance(); apps.isTuiChu()) {
        stopAction(kPollAction);
        pool_ = AppPool(apps.tuichuList().size());
        addIcon();
    }
}

void TuiChuView::addIcon() {
    if (iconCount_ >= std::min(cells().childCount(), kMostApps)) {
        return;
    }
    current_ = pool_.getSuiJiShu();
    if (current_ != AppPool::kNone) {
        addIcon(cells().childAt(iconCount_++), AppManager::getInstance().tuichuList()[current_]);
    }
}

void TuiChuView::addIcon(Node& cell, const APP_TYPE& app) {
    if (!app.icon) {
        // current_ stays the same during the wait, because the next index is drawn only after this
        // cell is done.
        AppManager::getInstance().addPngHttp2(current_);
        after(kIconPollSeconds, [this, &cell, &app] { addIcon(cell, app); });
        return;
    }
    cell.setVisible(true);
    nameCell(cell, cell.child("name"), app);
    addIconSprite(cell, app);
    ui().child(kSpinners).childByTag(cell.tag()).removeFromParent();
    addIcon();
}

bool TuiChuView::onTouchBegan(const Touch& touch) {
    if (!canTouch_) {
        return false;
    }
    for (Node& cell : cells().children()) {
        // A hit on the child "wan" counts as a hit on the whole cell.
        if (getIsClickNode(cell, touch.location) || getIsClickNode(cell.find("wan"), touch.location)) {
            setClickNode(&cell);
            return true;
        }
    }
    pickClickNode({"close", "tuichu", "more_apps"}, touch);
    return true;
}

bool TuiChuView::commitsOnRelease(const Touch&) const {
    const Node* picked = getClickNode();
    // Closing the dialog and opening the more-apps panel stay within the game, so they don't count
    // here.
    return picked && (isCell(*picked) || picked->name() == "tuichu");
}

void TuiChuView::onTouchEnded(const Touch&) {
    const Node* picked = getClickNode();
    if (!picked) {
        return;
    }
    // Cells first: an app may have any name, also a button's.
    if (isCell(*picked)) {
        openAppOf(*picked, AppManager::getInstance().tuichuList());
    } else if (picked->name() == "close") {
        canTouch_ = false;
        run(slideOut(SlideTo::Right));
    } else if (picked->name() == "tuichu") {
        SDKManager::getInstance().onExit();
    } else {
        AppView::open();
    }
}

} // namespace veltrow
