#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Gauge.h"

namespace veltrow {

/// Misaligned teeth: polish and brush them, but not too hard, then fit a brace and its wire.
class ZhiLiaoZouXingView : public ZhiLiaoCaoZuoView {
public:
    /// The brushing gauge, as read for the brush in use.
    Gauge gauge() const;
    /// The gauge is up for as long as a brush is held.
    void addYaShuaJinDu() const;
    void removeYaShuaJinDu() const;

    /// The variant of the brush that was last picked up.
    int yaShuaTag = 0;
    /// The brushing made the gum bleed.
    bool isHurt = false;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    void sparkle();
};

} // namespace veltrow
