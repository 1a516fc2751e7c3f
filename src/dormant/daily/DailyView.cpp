/*
 * Loads the panel, fills its row from DailyManager's list and closes on request. initFlag looks up
 * its nodes in the layout, so loadUI comes first. A touch picks the close button when it begins
 * and acts on it when it ends.
 */
#include "dormant/daily/DailyView.h"

#include "dormant/daily/DailyManager.h"
#include "engine/action/Actions.h"

namespace veltrow {
namespace {

constexpr float kWaitToStamp = 0.5f;
constexpr float kStampSeconds = 0.3f;

void stamp(Node& flag) {
    // Hidden at once, or the flag could be seen during the half-second wait before its stamp.
    flag.setScale(0);
    flag.setOpacity(0);
    flag.run(sequence(delay(kWaitToStamp),
                      together(scaleTo(kStampSeconds, 1), fadeTo(kStampSeconds, Node::kOpaque))));
}

} // namespace

void DailyView::onRun() {
    addGrayLayer();
    loadUI("daily/daily.csb", ALIGNTYPE::Centre, SCALETYPE::Fit);
    initFlag();
}

void DailyView::initFlag() {
    const Node& row = ui().child("daily");
    std::optional<int> today;
    for (const DAILY_TYPE& daily : DailyManager::getInstance().dailyList) {
        row.child("flag", daily.day).setVisible(daily.open);
        // The last open entry in list order wins; with none open, today stays empty and the cells
        // all show "day".
        if (daily.open) {
            today = daily.day;
        }
    }
    for (const Node& cell : row.children("daily")) {
        cell.child("day").setVisible(cell.tag() != today);
        cell.child("today").setVisible(cell.tag() == today);
    }
    if (today) {
        stamp(row.child("flag", today));
    }
}

bool DailyView::onTouchBegan(const Touch& touch) {
    pickClickNode({"daily/close"}, touch);
    return true;
}

void DailyView::onTouchEnded(const Touch&) {
    if (getClickNode()) {
        removeFromParent();
    }
}

} // namespace veltrow
