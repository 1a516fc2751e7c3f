#pragma once

#include "treatment/common/PullCloseUpView.h"

namespace veltrow {

/// The close-up of one empty socket: push the root down until it sits, and no further.
class ZhiLiaoQueYaDaView : public PullCloseUpView {
public:
    ZhiLiaoQueYaDaView();

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void settleAbutment();
};

} // namespace veltrow
