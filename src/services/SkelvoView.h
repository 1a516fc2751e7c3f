#pragma once

#include "framework/BaseView.h"

#include <string>

namespace veltrow {

/// Plays one skeletal animation at its origin.
class SkelvoView : public BaseView {
public:
    void addSkelvoAnimate(const std::string& name, int playTimes);
};

} // namespace veltrow
