#pragma once

#include "framework/ToolView.h"

namespace veltrow {

/// The base of a tray whose pages, "tool1" and on, are turned by swiping. A tool is dragged only once the
/// finger has left the tray. The owner sets the two page numbers, then calls `initPage(false)`.
class MoveToolView : public ToolView {
public:
    /// Pages count from 1.
    int getMaxPage() const { return maxPage_; }
    void setMaxPage(int page) { maxPage_ = page; }
    int getCurrentPage() const { return currentPage_; }
    void setCurrentPage(int page) { currentPage_ = page; }
    /// The page that `decodePage` was last called for.
    int getLastPage() const { return lastPage_; }
    void setLastPage(int page) { lastPage_ = page; }

    /// Slides to the current page and redraws the dots. Without `animate` it is the first showing, which
    /// passes all the pages by, starting from the last.
    void initPage(bool animate);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    /// Called when another page has become the current one.
    virtual void decodePage() {}

    void onEnter() override;

private:
    Node& strip() const { return ui().child("tool"); }
    void drawDots();

    Handle<> pageNode_;
    int maxPage_ = 0;
    int currentPage_ = 0;
    int lastPage_ = 0;
};

} // namespace veltrow
