#pragma once

#include "framework/ListView.h"

namespace veltrow {

/// A list that is also a modal popup.
class ListSUIView : public ListView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    /// The current touch began on the icons.
    bool accepted_ = false;
};

} // namespace veltrow
