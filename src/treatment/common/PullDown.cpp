/*
 * Lets the finger pull a laid tool down its gap and turns the depth into the gauge's value. Above
 * the bottom the value follows the tool's y; at the bottom each further pull adds strain, which
 * can reach the overdone mark and bring blood. A release before the done mark gives a hint, and a
 * later one reports whether the gauge is overdone.
 */
#include "treatment/common/PullDown.h"

#include "clinic/OpacityState.h"
#include "framework/BaseView.h"
#include "treatment/ZhiLiaoGongJuManager.h"
#include "treatment/common/Cues.h"

namespace veltrow {

PullDown::PullDown(Node& layout, int toolTag, const Plan& plan, std::function<void(bool)> onDone)
    : plan_(plan), layout_(layout), tool_(variantOf(layout, plan.stem, toolTag)),
      gauge_(layout, toolTag, kCloseUpMarks), onDone_(std::move(onDone)) {}

bool PullDown::grab(const Touch& touch) {
    if (!BaseView::getIsClickNode(*tool_, touch.location)) {
        return false;
    }
    chuMoDian_ = touch.location;
    clearHints();
    return true;
}

void PullDown::move(const Touch& touch) {
    const float rise = draggedBy(*tool_, chuMoDian_, touch.location).y;
    // The reference point stays at the lowest touch, so a finger that goes up and comes back moves
    // nothing until it is below that point.
    if (rise >= 0) {
        return;
    }
    playWorkSound(plan_.sound);
    chuMoDian_ = touch.location;
    const float y = tool_->y() + rise;
    if (y < plan_.bottom) {
        tool_->setY(plan_.bottom);
        strain();
    } else {
        tool_->setY(y);
        // Halfway down, a done mark of 174 gives 87 + 5.4 = 92.4. The bottom gives 179.4, so the
        // tool counts as done slightly before it gets there.
        gauge_.setValue((plan_.top - y) / (plan_.top - plan_.bottom) * gauge_.doneMark() + Gauge::kStart);
    }
}

void PullDown::strain() const {
    gauge_.advance(plan_.strain);
    Node& blood = layout_->child("xue");
    if (gauge_.isOverdone() && !blood.isVisible()) {
        cry();
        fadeIn(blood);
    }
}

void PullDown::release() {
    if (gauge_.isDone()) {
        onDone_(gauge_.isOverdone());
    } else {
        hintPullDown(plan_.hintsAtUsedVariant
                         ? *tool_
                         : variantOf(*layout_, plan_.stem, ZhiLiaoGongJuManager::kOrdinaryTag));
    }
}

// The ordinary variant's node marks the gap for both variants. The stem is kept as a bare pointer,
// so its string must outlive the placing.
Placing layInGap(Node& layout, const char* stem, Grip grip, std::function<void(int tag)> onPlaced,
                 GAME_STEP next) {
    const auto lay = [scene = Handle<>(layout), stem, onPlaced = std::move(onPlaced)](Node& tool, Node& gap) {
        variantOf(*scene, stem, tool.tag()).setOpacity(OpacityState::kFull);
        onPlaced(tool.tag());
        burst(gap);
    };
    return Placing({.grip = grip,
                    .targets = variantOf(layout, stem, ZhiLiaoGongJuManager::kOrdinaryTag),
                    .onPlaced = lay,
                    .next = next});
}

} // namespace veltrow
