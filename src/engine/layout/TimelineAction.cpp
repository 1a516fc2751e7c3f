#include "engine/layout/TimelineAction.h"

#include "engine/Log.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/layout/Timeline.h"

#include <algorithm>

namespace veltrow {
namespace {

/// Sixtieths of a second do not add up exactly; without this a key or the end could come a step late.
constexpr double kSlack = 1e-6;

} // namespace

TimelineAction::TimelineAction(std::shared_ptr<const Timeline> timeline, int playCount)
    : timeline_(std::move(timeline)), playCount_(playCount) {}

void TimelineAction::start(Node& node) {
    elapsed_ = kSlack;
    root_ = dynamic_cast<LayoutRoot*>(&node);
    if (root_) {
        timeline_->pose(*root_, 0);
    } else {
        logMissing("a timeline runs on a node that is no layout's root", node.name());
    }
}

bool TimelineAction::advance(ActionStep& step) {
    if (!root_) {
        return true;
    }
    const double length = timeline_->seconds();
    elapsed_ += step.seconds;
    const double overrun = elapsed_ - length * playCount_;
    const bool hasEnded = length == 0 || (playCount_ != kForever && overrun >= 0);
    timeline_->pose(*root_, hasEnded ? length : std::fmod(elapsed_, length));
    step.seconds = hasEnded ? std::max(0.0, overrun - kSlack) : 0;
    return hasEnded;
}

} // namespace veltrow
