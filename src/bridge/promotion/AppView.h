#pragma once

#include "bridge/promotion/AppType.h"
#include "framework/SUIView.h"

namespace veltrow {

class ScrollView;

/// The more-apps panel: one scrolling page of the new apps, then the hot apps in rows of four.
/// It fills its cells in order, and waits at the first whose icon is missing.
class AppView : public SUIView {
public:
    /// Adds a new panel to the scene.
    static void open();
    void closeView();
    /// Where the current or the last touch on the page was last seen.
    Vec2 touchLast() const { return touchLast_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;
    void onExit() override;
    /// A tap on an app hands it to the host.
    bool commitsOnRelease(const Touch& touch) const override;
    void abandonTouch(const Touch& touch) override;

private:
    /// The cell of an app, with the list that the app is in.
    struct AppCellHit {
        const Node* cell = nullptr;
        const AppList* list = nullptr;
    };

    void buildPage();
    void waitForLists();
    void getHttp();
    void sizePage();

    void addXin();
    void addGengDuo();
    void addGengDuoCeng(int row);
    void addGengDuoIcon();
    void addIcon(Node& cell, const APP_TYPE& app, bool firstCall);
    void waitForIcon(Node& cell, const APP_TYPE& app);
    void addNextIcon();
    /// Where the app of the cell being filled stands in its list.
    int currentIndex() const;
    bool currentHasBadge() const;

    bool isTap(const Touch& touch) const;
    AppCellHit appAt(Vec2 point) const;
    Node& xinCells() const { return ui().child("gundong/xin"); }
    Node& hotRows() const { return ui().child("gundong/gengduo"); }

    Handle<ScrollView> scrollView_;
    Handle<> closeNode_;
    Handle<> spinner_;
    /// Where the current touch began.
    Vec2 touchStart_;
    /// Where it was last seen, as far as the page followed it.
    Vec2 touchLast_;
    int xinCount_ = 0;
    int gengduoCol_ = 0;
    int gengduoRow_ = 0;
    int gengduoRows_ = 0;
    bool isLayoutPending_ = true;
    /// The new section is complete.
    bool isGengDuo_ = false;
    bool canTouch_ = true;
    bool canScroll_ = false;
};

} // namespace veltrow
