#pragma once

#include "bridge/YinSiZhengCeView.h"

namespace veltrow {

/// The privacy-policy button for a screen on its side.
class YinSiZhengCeHengPingView : public YinSiZhengCeView {
protected:
    void onRun() override;
};

} // namespace veltrow
