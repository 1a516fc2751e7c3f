#pragma once

#include "decoration/ZhuangShiType.h"
#include "framework/ListView.h"

namespace veltrow {

/// The strip of decoration items of one kind, a child of the decoration screen or of the show screen.
class ZhuangShiListView : public ListView {
public:
    /// Fills the strip anew and slides it in.
    void addList(ZHUANGSHI_TYPE kind);
    /// Points a hand at the back button, once the strip has arrived.
    void addTiShi();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    Icons makeCells(ZHUANGSHI_TYPE kind);
    void hintOnce(ZHUANGSHI_TYPE kind);
    void goBack(Node& button);
};

} // namespace veltrow
