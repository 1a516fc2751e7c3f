#pragma once

#include "framework/BaseView.h"

#include <string>

namespace veltrow {

/// A tutorial hint: a ring of light in a dimmed screen, and a speech box. Taps pass through it.
class XinShouQuanView : public BaseView {
public:
    void addQuan(const std::string& textId, int box, bool showBackdrop, bool showNext);

protected:
    void onRun() override;
};

} // namespace veltrow
