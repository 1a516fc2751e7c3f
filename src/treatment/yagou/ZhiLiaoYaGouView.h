#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/PoweredTool.h"

namespace veltrow {

/// Plaque: shake it loose with the scaler, but not for too long, and rinse it away.
class ZhiLiaoYaGouView : public ZhiLiaoCaoZuoView {
public:
    /// Stands the scaler of that variant on the teeth.
    void placeScaler(int tag);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    PoweredTool scaler() const;
    bool isScalerInUse() const;
    NodeList plaque() { return mouth().child("yagou/yagou").children(); }

    /// One tick of scaling; with `start`, the first.
    void addJieYaJiKai(bool start);
    /// Switches the scaler off and judges the gauge.
    void addJieYaJiGuan();
    void addJieYaJiJieShu(bool clean);

    void startScaler();
    void throwFlake();
    void suck();

    int gongJuTag_ = 0;
    /// The teeth cracked.
    bool isSunShang_ = false;
    bool isSwingingUp_ = true;
};

} // namespace veltrow
