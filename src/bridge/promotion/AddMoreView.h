#pragma once

#include "bridge/promotion/AppPool.h"
#include "bridge/promotion/AppType.h"
#include "framework/BaseView.h"

namespace veltrow {

/// The badge on the home screen's more-games button: one new app and two hot ones, which wobble in turn.
class AddMoreView : public BaseView {
public:
    /// Shows the badge, which is hidden until then, and lets it unfold.
    void play_anim();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    /// Each slot hands its app to the host.
    bool commitsOnRelease(const Touch&) const override { return getClickNode() != nullptr; }

private:
    void getHttp();
    void addIcon();
    void addIcon(Node& slot, const APP_TYPE& app);
    void startWobbling() const;
    Node* slotAt(Vec2 point) const;
    Node& slots() const { return ui().child("root"); }
    Node& labelOf(const Node& slot) const { return ui().child("name_root").childByTag(slot.tag()); }

    AppPool pool_;
    int appIndex_ = AppPool::kNone;
    int iconCount_ = 0;
    bool isTouchOn_ = true;
};

} // namespace veltrow
