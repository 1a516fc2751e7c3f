#pragma once

#include "treatment/ZhiLiaoCaoZuoView.h"
#include "treatment/common/Gauge.h"

namespace veltrow {

/// Calculus: the patient gargles a dissolving liquid, and must spit it out before it cracks the teeth.
class ZhiLiaoYaJieShiView : public ZhiLiaoCaoZuoView {
public:
    /// Holds the bottle of that variant to the mouth.
    void placeLiquid(int tag);
    int liquidTag() const { return liquidTag_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void decodeStep() override;

private:
    Node& bottle() const { return variantOf(ui(), "rongjieye", liquidTag_); }
    Gauge gauge() const { return {ui(), liquidTag_}; }
    /// The part of the patient that the current step wants tapped, if any.
    Node* tapTarget();

    void pour();
    void stopPouring();
    void setMouthOpen(bool isOpen);
    void gargle();
    void runGauge();
    void spit();
    void suck();

    int liquidTag_ = 0;
    bool isHurt_ = false;
    /// The step in which the finger came down on the patient.
    GAME_STEP tapStep_ = GAME_STEP::NotStarted;
};

} // namespace veltrow
