#pragma once

#include "engine/widget/ScrollView.h"
#include "framework/BaseView.h"

namespace veltrow {

enum class BGLIST_DIRECTION : int { Vertical = 1, Horizontal = 2, Both = 3 };

/// A window onto one large node, such as a long backdrop, which the finger scrolls.
class BgListView : public BaseView, public ScrollViewDelegate {
public:
    /// Replaces whatever the view showed before.
    void addBgView(Size viewSize, Size contentSize, Owned<Node> node, BGLIST_DIRECTION direction);

    /// 0 shows the content's bottom; negative values show what lies above.
    int getBgScrollY() const;
    void setBgScrollY(int y);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { bgScrollView_->onTouchMoved(touch); }
    void onTouchEnded(const Touch& touch) override { bgScrollView_->onTouchEnded(touch); }

private:
    Handle<ScrollView> bgScrollView_;
};

} // namespace veltrow
