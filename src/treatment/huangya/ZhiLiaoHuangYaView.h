#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/PoweredTool.h"

namespace veltrow {

/// Yellow teeth: paint gel on the stains and bleach them under a lamp, but not for too long.
class ZhiLiaoHuangYaView : public ZhiLiaoCaoZuoView {
public:
    /// Hangs the lamp of that variant over the mouth.
    void placeLamp(int tag);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    PoweredTool lamp() const;
    bool isLampInUse() const;

    /// One tick of shining; with `switchOn`, the first.
    void addDengKai(bool switchOn);
    /// Switches the lamp off and judges the gauge.
    void addDengGuan();
    void addDengJieShu(bool ok);

    int gongJuTag_ = 0;
    /// The teeth cracked.
    bool isSunShang_ = false;
    /// The lamp is swinging clockwise.
    bool isBaiDongZheng_ = true;
};

} // namespace veltrow
