#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The check-in panel: shows the row of days and stamps the one opened last.
class DailyView : public BaseView {
public:
    /// Draws the row as it stands.
    void initFlag();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
