/*
 * Moves a strip of pages, one design width apart, under the finger and lets it settle on a page.
 * The click node tells the two gestures apart: while it is set, movement shifts the strip, and
 * once the base class has cleared it, the strip slides back. Both a finished swipe and a broken
 * one end in `initPage(true)`.
 */
#include "dormant/MoveToolView.h"

#include "engine/action/Actions.h"

namespace veltrow {
namespace {

constexpr float kPageWidth = kDesignSize.width;
constexpr float kTurnSeconds = 0.2f;
constexpr float kFirstShowingSecondsPerPage = 0.4f;
/// A swipe must be longer than this share of the window's width.
constexpr float kSwipeShare = 1.0f / 7;
/// From dot to dot, in dot widths.
constexpr float kDotPitch = 1.5f;

float stripXFor(int page) {
    // Page 1 puts the strip at 0, page 3 at two widths to the left.
    return static_cast<float>(1 - page) * kPageWidth;
}

} // namespace

void MoveToolView::onEnter() {
    ToolView::onEnter();
    setDropType(TOOL_DROP_TYPE::AfterLeavingTray);
}

void MoveToolView::initPage(bool animate) {
    if (!animate) {
        strip().setX(stripXFor(maxPage_));
    }
    // With three pages the first showing takes 1.2 seconds, a later turn 0.2.
    const float seconds = animate ? kTurnSeconds : static_cast<float>(maxPage_) * kFirstShowingSecondsPerPage;
    strip().stopActions();
    strip().run(moveTo(seconds, {stripXFor(currentPage_), 0}));
    drawDots();
    // A swipe that falls back to the same page does not reach `decodePage`.
    if (lastPage_ != currentPage_) {
        lastPage_ = currentPage_;
        decodePage();
    }
}

void MoveToolView::drawDots() {
    if (!pageNode_) {
        pageNode_ = ui().add<Node>();
    }
    pageNode_->removeAllChildren();
    for (int page = 1; page <= maxPage_; ++page) {
        Sprite& dot =
            pageNode_->add<Sprite>(page == currentPage_ ? "common/page_c.png" : "common/page_n.png");
        // Centres the row: three dots stand at -1, 0 and 1, four at -1.5, -0.5, 0.5 and 1.5.
        const float fromMiddle = static_cast<float>(page) - static_cast<float>(maxPage_ + 1) / 2;
        dot.setPosition({kPageWidth / 2 + fromMiddle * kDotPitch * dot.size().width, dot.size().height / 2});
    }
}

bool MoveToolView::onTouchBegan(const Touch& touch) {
    return ToolView::onTouchBegan(touch) || pickClickNode({"bg"}, touch);
}

void MoveToolView::onTouchMoved(const Touch& touch) {
    const bool wasSwiping = getClickNode() != nullptr;
    ToolView::onTouchMoved(touch);
    if (getClickNode()) {
        const Node& page = strip().child("tool" + std::to_string(currentPage_));
        // A slide still under way would pull the strip from under the finger.
        strip().stopActions();
        // The finger's travel is in window units, so it is divided by the layout's scale. With no
        // travel the strip stands where the current page begins.
        strip().setX((touch.location.x - touchStart().x) / ui().scale().x - page.x());
    } else if (wasSwiping) {
        initPage(true);
    }
}

void MoveToolView::onTouchEnded(const Touch& touch) {
    ToolView::onTouchEnded(touch);
    if (!getClickNode()) {
        return;
    }
    const float swipe = touch.location.x - touchStart().x;
    // In a window 700 wide a swipe has to exceed about 100. At the first and last page the number
    // stays within its range and the strip springs back.
    const float needed = windowSize().width * kSwipeShare;
    if (swipe > needed && currentPage_ > 1) {
        --currentPage_;
    } else if (swipe < -needed && currentPage_ < maxPage_) {
        ++currentPage_;
    }
    initPage(true);
}

} // namespace veltrow
