#pragma once

#include "bridge/promotion/AppPool.h"
#include "bridge/promotion/AppType.h"
#include "framework/BaseView.h"

namespace veltrow {

/// The you-may-also-like box over the show screen: a few hot apps, drawn at random.
class CaiNiXiHuanView : public BaseView {
public:
    /// Adds a new box to the scene.
    static void open();

    /// Hold or release the actions of a whole branch.
    static void game_pause(Node& node);
    static void game_resume(Node& node);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    /// The slots lead out of the game; "btn_more" only opens the more-apps panel.
    bool commitsOnRelease(const Touch&) const override;

private:
    bool isSlot(const Node& node) const { return node.parent() == &slots(); }
    void getHttp();
    void addIcon();
    void addIcon(Node& slot, const APP_TYPE& app);
    Node& slots() const { return ui().child("bg/kuang_root"); }

    Handle<> spinner_;
    AppPool pool_;
    int appIndex_ = AppPool::kNone;
    int iconCount_ = 0;
    bool isTouchOn_ = true;
};

} // namespace veltrow
