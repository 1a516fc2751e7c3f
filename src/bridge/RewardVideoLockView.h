#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The badge on something that a video unlocks.
class RewardVideoLockView : public BaseView {
public:
    static constexpr const char* kName = "lock_rewardvideo";

    void addLockPng();
};

} // namespace veltrow
