#pragma once

#include "treatment/common/PullCloseUpView.h"

namespace veltrow {

/// The close-up of one gap: pull the floss down past the food, but not into the gum.
class ZhiLiaoYaFengDaView : public PullCloseUpView {
public:
    ZhiLiaoYaFengDaView();

    /// Shows the scrap with that tag and no other.
    void addWeiZhi(int tag);

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void takeFoodOut();
};

} // namespace veltrow
