#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The photo panel: a framed snapshot of the screen, taken as the panel is made, to keep or to put away.
class PrintScreenView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
    void onEnter() override;

private:
    void addSnapshot();
    void arrangeButtons();
    void close();
};

} // namespace veltrow
