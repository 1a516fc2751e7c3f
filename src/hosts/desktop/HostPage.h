#pragma once

#include "framework/BaseView.h"

#include <limits>
#include <string>

namespace veltrow {

/// A page of the stand-in host. It lies over the whole game, takes every touch, and closes at a tap.
class HostPage : public BaseView {
public:
    static constexpr int kZ = 1000;

    explicit HostPage(std::string_view layout) : layout_(layout) {}

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch&) override { removeFromParent(); }
    /// Looking at another window is no tap.
    void onTouchCancelled(const Touch&) override {}

protected:
    void onRun() override;
    void onEnter() override { listenForTouches({.priority = std::numeric_limits<int>::min()}); }

private:
    std::string layout_;
};

} // namespace veltrow
