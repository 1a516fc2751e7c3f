#pragma once

#include "bridge/YinSiZhengCeView.h"

namespace veltrow {

/// The privacy-policy button for an upright screen.
class YinSiZhengCeShuPingView : public YinSiZhengCeView {
protected:
    void onRun() override;
};

} // namespace veltrow
