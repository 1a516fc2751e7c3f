#pragma once

#include "treatment/common/CloseUpView.h"
#include "treatment/common/Gauge.h"

namespace veltrow {

/// The periodontitis close-up: rock the loose tooth out, gently, soothe the gum and put a new tooth in.
class ZhiLiaoYaZhouYanDaView : public CloseUpView {
protected:
    void onRun() override;
    void decodeStep() override;

private:
    Gauge gauge() const;
    void beginRocking();
    void loosen();
    void letGo();

    /// The gum bleeds.
    bool isHurt_ = false;
};

} // namespace veltrow
