#pragma once

#include "app/Layer.h"

namespace veltrow {

/// The top layer: effects, the dragged tool and the curtain. It also holds the touch lock.
class EffectLayer : public Layer<EffectLayer> {
public:
    /// The dragged copy of a tool. No new touch gets through while it exists.
    static constexpr std::string_view kDragCopyName = "drop_view";
    static constexpr int kDragCopyZ = 100;
    static constexpr int kCurtainZ = 200;

    /// While it is set, only the screenshot panel sees new touches. A scene change clears it.
    bool getIsTouchOff() const { return isTouchOff_; }
    void setIsTouchOff(bool off) { isTouchOff_ = off; }

    bool onTouchBegan(const Touch&) override;

protected:
    void onEnter() override;

private:
    bool isTouchOff_ = false;
};

} // namespace veltrow
