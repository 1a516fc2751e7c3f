/*
 * Turns the dragging of the placed spray into progress on a gauge. A move shifts the spray,
 * advances the gauge and redraws the cloud from the new reading; going past the overdone mark also
 * makes the patient sick. The outcome is judged on release, not during the move.
 */
#include "treatment/kouchou/Spraying.h"

#include "engine/action/Actions.h"
#include "framework/BaseView.h"
#include "treatment/common/Cues.h"
#include "treatment/common/ToolUse.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr std::string_view kHiss = "pentou.mp3";
// Added per move event, whatever the distance: ten small moves count 20, as do ten long ones.
constexpr float kGaugePerMove = 2;
/// Up to this reading the cloud is as thick as ever.
constexpr float kThinsFrom = 5;
constexpr Vec2 kThroat{350.8f, 472.9f};
constexpr float kSickSeconds = 0.3f;

} // namespace

bool Spraying::grab(const Touch& touch) {
    if (!BaseView::getIsClickNode(*spray_, touch.location)) {
        return false;
    }
    spray_->child("par").setVisible(true);
    lastTouch_ = touch.location;
    startLoop(kHiss);
    return true;
}

void Spraying::move(const Touch& touch) {
    spray_->setPosition(spray_->position() + draggedBy(*spray_, lastTouch_, touch.location));
    lastTouch_ = touch.location;
    gauge_.advance(kGaugePerMove);
    if (gauge_.isOverdone()) {
        makeSick();
    }
    thinCloud();
}

void Spraying::release() {
    spray_->child("par").setVisible(false);
    stopLoop(kHiss);
    if (gauge_.isDone()) {
        onDone_();
    } else {
        // The gauge keeps its reading, so the next grab carries on from there.
        keepInReach(*spray_);
    }
}

void Spraying::makeSick() const {
    Node& puddle = mouth_->child("outuwu");
    // The puddle's visibility doubles as the flag that this has already happened, so further moves
    // past the mark do nothing.
    if (puddle.isVisible()) {
        return;
    }
    playSound("m_zhenliao/outu.mp3");
    puddle.setVisible(true);
    puddle.setScale(0);
    puddle.setPosition(kThroat);
    puddle.run(together(scaleTo(kSickSeconds, 1), moveTo(kSickSeconds, {0, 0})));
}

void Spraying::thinCloud() const {
    // With a done mark of 45, a reading of 25 gives 20 / 40, or half opacity. Readings under 5
    // give more than 1 and those past the mark less than 0, hence the clamp.
    const float left = (gauge_.doneMark() - gauge_.value()) / (gauge_.doneMark() - kThinsFrom);
    mouth_->child("kouchou").setOpacity(static_cast<int>(std::clamp(left, 0.0f, 1.0f) * Node::kOpaque));
}

} // namespace veltrow
