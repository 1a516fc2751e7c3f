#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"

namespace veltrow {

/// Broken teeth: grind the edges, draw a mould round each, fill it and harden it under a lamp.
class ZhiLiaoDuanLieView : public ZhiLiaoCaoZuoView {
public:
    /// Shows the next dot for the pen to join, if one is left.
    void addDuanLieDian();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    Node& lamp() const { return ui().child("deng"); }
    Node& beam() const { return lamp().childAt(0); }

    void bringLampIn();
    void shine();
    void mendTeeth();
};

} // namespace veltrow
