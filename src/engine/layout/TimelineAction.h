#pragma once

#include "engine/action/Action.h"

#include <memory>

namespace veltrow {

class LayoutRoot;
class Timeline;

/// Plays a timeline a number of times on the root of a layout or skeleton, and leaves it on the last frame.
class TimelineAction : public Action {
public:
    static constexpr int kForever = 0;

    TimelineAction(std::shared_ptr<const Timeline> timeline, int playCount);

    void start(Node& node) override;
    bool advance(ActionStep& step) override;

private:
    std::shared_ptr<const Timeline> timeline_;
    int playCount_;
    double elapsed_ = 0;
    /// The node that runs this action, and so outlives it.
    LayoutRoot* root_ = nullptr;
};

} // namespace veltrow
