#pragma once

#include "treatment/common/DrillCloseUpView.h"

namespace veltrow {

/// A carious tooth, close up: drill out the decay and fill the hole, or replace the tooth if it cracked.
class ZhiLiaoQuChiDaView : public DrillCloseUpView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
