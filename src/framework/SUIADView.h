#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// A popup for advertisements, asked even before the touch lock.
class SUIADView : public BaseView {
protected:
    void onEnter() override;
};

} // namespace veltrow
