#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// A bubble that shows the current language and opens the chooser.
class LanguagePaoPaoView : public BaseView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;
};

} // namespace veltrow
