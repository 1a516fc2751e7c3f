#pragma once

#include "bridge/promotion/AppPool.h"
#include "bridge/promotion/AppType.h"
#include "framework/SUIView.h"

namespace veltrow {

/// The exit dialog, opened by the back key. It also suggests three apps of the exit list.
class TuiChuView : public SUIView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    /// The cells and "tuichu" lead out of the game; "more_apps" only opens the panel.
    bool commitsOnRelease(const Touch&) const override;

private:
    bool isCell(const Node& node) const { return node.parent() == &cells(); }
    void addSpinners();
    void getHttp();
    void addIcon();
    void addIcon(Node& cell, const APP_TYPE& app);
    Node& cells() const { return ui().child("gengduo"); }

    AppPool pool_;
    /// The index of the app whose cell is being filled.
    int current_ = AppPool::kNone;
    int iconCount_ = 0;
    bool canTouch_ = true;
};

} // namespace veltrow
