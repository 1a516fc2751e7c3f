#pragma once

#include "app/LoadingView.h"

namespace veltrow {

/// A curtain with a bar that fills in four seconds.
class LoadingNativeView : public LoadingView {
protected:
    void onEnter() override;
};

} // namespace veltrow
