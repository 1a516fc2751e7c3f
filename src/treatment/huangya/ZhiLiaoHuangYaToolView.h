#pragma once

#include "treatment/ZhiLiaoCaoZuoToolView.h"

namespace veltrow {

/// The yellow-teeth tray: brush and gel, two lamps, repair liquid.
class ZhiLiaoHuangYaToolView : public ZhiLiaoCaoZuoToolView {
protected:
    void onRun() override;
    void decodeStep() override;
    bool onToolDropBegan(const Touch& touch) override;

private:
    /// The brush as it stands in the bottle.
    Node& loadedBrush() const { return tool("shuazi_ping/shuazi_tu"); }
    void dip();

    bool loadBrush(const Touch& touch);
    bool paint(const Touch& touch);
    bool placeLamp(const Touch& touch);
};

} // namespace veltrow
