#pragma once

#include "engine/scene/Handle.h"
#include "framework/SUIView.h"

#include <functional>

namespace veltrow {

/// The popup that offers something for a price.
class GouMaiView : public SUIView {
public:
    /// The coins fly to `target`, or to the buy button without one. `onPurchase` runs once they are paid.
    void addJiaGe(int price, Node* target, std::function<void()> onPurchase);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    /// The buy button spends the coins.
    bool commitsOnRelease(const Touch&) const override { return isClickNodeNamed("goumai"); }

private:
    void buy(Node& button);

    int price_ = 0;
    std::function<void()> onPurchase_;
    Handle<> target_;
};

} // namespace veltrow
