#pragma once

namespace veltrow {

/// A second base of every view that pays a reward for a video.
class RewardReceiver {
public:
    virtual ~RewardReceiver() = default;

    /// The video that this view asked for was watched to its end.
    virtual void addShiPinEnd() = 0;
};

} // namespace veltrow
