/*
 * Fills the badge's slots one after another, then sets them wobbling. Once the new and the hot
 * list are both ready, polling stops and the first slot gets a random new app, the later ones hot
 * apps drawn from a pool. Each slot waits for its icon before the next is begun, so `iconCount_`
 * and `appIndex_` describe the slot being filled. A slot's spinner marks it as unfilled, and a
 * filled slot carries its app's name, by which a tap finds the app again.
 */
#include "bridge/promotion/AddMoreView.h"

#include "bridge/promotion/AppCell.h"
#include "bridge/promotion/AppManager.h"
#include "bridge/promotion/Panels.h"
#include "engine/action/Actions.h"
#include "engine/layout/LayoutReader.h"
#include "engine/widget/Label.h"

#include <cstdlib>

namespace veltrow {
namespace {

constexpr std::string_view kLayout = "apps/add_more_anim_node.csb";
constexpr int kPollAction = 1203;
constexpr int kSlotCount = 3;
constexpr float kIconPollSeconds = 0.1f;
constexpr float kIconSparePixels = 1;
constexpr float kTouchDiameter = 150;
constexpr float kWobbleDegrees = 10;

AppManager& apps() {
    return AppManager::getInstance();
}

bool areListsReady() {
    return apps().isXin() && apps().isHuoBao();
}

} // namespace

void AddMoreView::onRun() {
    loadUI(kLayout, ALIGNTYPE::None, SCALETYPE::None);
    setVisible(false);
    for (Node& slot : slots().children()) {
        labelOf(slot).as<Label>().setText("");
        addSpinner(slot).setPosition(slot.size().centre());
        slot.setVisible(false);
    }
    pollForLists(*this, areListsReady(), kPollAction, [this] { getHttp(); });
}

void AddMoreView::play_anim() {
    setVisible(true);
    playTimeline(ui(), kLayout, false, ReaderManager::kTimelineTag);
}

void AddMoreView::getHttp() {
    if (areListsReady()) {
        stopAction(kPollAction);
        // The pool is sized here and not earlier, because the hot list has its final length only
        // once it is ready.
        pool_ = AppPool(apps().huobaoList().size());
        addIcon();
    }
}

void AddMoreView::addIcon() {
    const bool isNewApp = iconCount_ == 0;
    const AppList& list = isNewApp ? apps().xinList() : apps().huobaoList();
    // A ready list can still be empty, when every app in it is installed; without this check the
    // remainder below would divide by zero.
    if (list.empty()) {
        return;
    }
    appIndex_ = isNewApp ? std::rand() % static_cast<int>(list.size()) : pool_.getSuiJiShu();
    if (appIndex_ != AppPool::kNone) {
        // The count goes up before the slot is filled, so it reads 1 while the new app's icon is
        // awaited and 2 or 3 for the hot ones.
        addIcon(slots().childAt(iconCount_++), list[appIndex_]);
    }
}

void AddMoreView::addIcon(Node& slot, const APP_TYPE& app) {
    slot.setVisible(true);
    slot.setColor(kWhite);
    if (!app.icon) {
        if (iconCount_ == 1) {
            apps().addPngHttp(appIndex_);
        } else {
            apps().addPngHttp3(appIndex_);
        }
        // Calls itself every 0.1 s until the icon is there. An icon that cannot be had is replaced
        // by an empty one in the end, so the wait is finite.
        after(kIconPollSeconds, [this, &slot, &app] { addIcon(slot, app); });
        return;
    }
    addIconSprite(slot, app, kIconSparePixels);
    slot.removeChild(kSpinnerName);
    nameCell(slot, labelOf(slot), app, kShortName);
    if (iconCount_ < kSlotCount) {
        addIcon();
    } else {
        startWobbling();
    }
}

void AddMoreView::startWobbling() const {
    // A second to each slot.
    const auto rest = static_cast<float>(slots().childCount());
    float turn = 0;
    for (Node& slot : slots().children()) {
        // One wobble lasts 0.15 + 0.2 + 0.15 = 0.5 s. With three slots the rest is 3 s, so each
        // repeats every 3.5 s, and they start at 0, 1 and 2 s.
        slot.run(
            sequence(delay(turn++), forever(rotateTo(0.15f, kWobbleDegrees), rotateTo(0.2f, -kWobbleDegrees),
                                            rotateTo(0.15f, 0), delay(rest))));
    }
}

Node* AddMoreView::slotAt(Vec2 point) const {
    for (Node& slot : slots().children()) {
        if (getIsClickNodeCircle(&slot, point, kTouchDiameter)) {
            return &slot;
        }
    }
    // Outside the circles a touch area of the layout may still be hit; it belongs to the slot with
    // the same tag.
    const Node* area = firstHit(ui().child("anzhuang_root").children(), point);
    return area ? slots().findByTag(area->tag()) : nullptr;
}

bool AddMoreView::onTouchBegan(const Touch& touch) {
    setClickNode(isTouchOn_ ? slotAt(touch.location) : nullptr);
    return getClickNode() != nullptr;
}

void AddMoreView::onTouchEnded(const Touch&) {
    // Until it is filled a slot has the layout's name, which no app is to answer to.
    if (const Node* slot = getClickNode(); slot && !slot->find(kSpinnerName)) {
        // An app that is in both lists is opened with its hot entry.
        if (!openAppOf(*slot, apps().huobaoList())) {
            openAppOf(*slot, apps().xinList());
        }
    }
}

} // namespace veltrow
