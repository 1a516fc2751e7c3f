#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Bad breath: pick the scraps off the tongue, then spray the smell away, but not for too long.
class ZhiLiaoKouChouView : public ZhiLiaoCaoZuoView {
public:
    /// Stands the spray of that variant in the mouth.
    void placeSpray(int tag);
    int sprayTag() const { return sprayTag_; }

protected:
    void onRun() override;
    void decodeStep() override;

private:
    Node& spray() const { return variantOf(ui(), "penwu", sprayTag_); }
    void offerSpray();
    void takeSprayOut();

    int sprayTag_ = 0;
    bool needsRinse_ = false;
};

} // namespace veltrow
