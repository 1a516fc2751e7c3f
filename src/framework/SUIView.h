#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The base of popups: asked before every older popup and every screen. It is modal if it claims every touch.
class SUIView : public BaseView {
protected:
    void onEnter() override;
};

} // namespace veltrow
