/*
 * Wraps one large node in a scroll view and passes the touches on to it. `addBgView` has to come
 * before the scroll position is read or set, because those methods use the handle untested.
 */
#include "dormant/BgListView.h"

namespace veltrow {
namespace {

ScrollDirection scrollDirectionOf(BGLIST_DIRECTION direction) {
    switch (direction) {
    case BGLIST_DIRECTION::Vertical:
        return ScrollDirection::Vertical;
    case BGLIST_DIRECTION::Horizontal:
        return ScrollDirection::Horizontal;
    default:
        return ScrollDirection::Both;
    }
}

} // namespace

void BgListView::addBgView(Size viewSize, Size contentSize, Owned<Node> node, BGLIST_DIRECTION direction) {
    if (bgScrollView_) {
        bgScrollView_->removeFromParent();
    }
    bgScrollView_ = add<ScrollView>(viewSize, scrollDirectionOf(direction));
    bgScrollView_->setContentSize(contentSize);
    bgScrollView_->setBounces(false);
    // The scroll view's container takes over ownership of the node.
    bgScrollView_->container().addChild(std::move(node));
}

int BgListView::getBgScrollY() const {
    // The fraction is cut off towards zero: -10.7 gives -10.
    return static_cast<int>(bgScrollView_->offset().y);
}

void BgListView::setBgScrollY(int y) {
    bgScrollView_->setOffset({bgScrollView_->offset().x, static_cast<float>(y)});
}

bool BgListView::onTouchBegan(const Touch& touch) {
    // Without content the touch is refused, as the move and end handlers do not test the handle.
    return bgScrollView_ && bgScrollView_->onTouchBegan(touch);
}

} // namespace veltrow
