#pragma once

#include "treatment/common/CloseUpView.h"

namespace veltrow {

/// The bad-breath close-up: the tongue, with the scraps that cause the smell.
class ZhiLiaoKouChouDaView : public CloseUpView {
protected:
    void onRun() override;
    void decodeStep() override;
};

} // namespace veltrow
