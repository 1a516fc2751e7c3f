#pragma once

#include "framework/BaseView.h"

#include <string>

namespace veltrow {

/// A page of the stand-in host. It lies over the whole game, takes all input, and closes at a tap or
/// the back key.
class HostPage : public BaseView {
public:
    static constexpr int kZ = 1000;

    explicit HostPage(std::string_view layout) : layout_(layout) {}

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { removeFromParent(); }
    /// Looking at another window is no tap.
    void onTouchCancelled(const Touch&) override {}
    void onKeyReleased(Key) override { removeFromParent(); }

protected:
    void onRun() override;
    void onEnter() override;

private:
    std::string layout_;
};

} // namespace veltrow
