#pragma once

#include "framework/BaseView.h"

#include <string>

namespace veltrow {

/// A tutorial hint: a ring of light in a dimmed screen, and a speech box. Taps pass through it.
class XinShouQuanView : public BaseView {
public:
    /// Stays on the node from now on: a banner that comes or goes moves the screen, but not the hint's layer.
    void follow(const Node& target);
    void addQuan(const std::string& textId, int box, bool showBackdrop, bool showNext);

protected:
    void onRun() override;
    void update(float seconds) override;

private:
    Handle<const Node> target_;
};

} // namespace veltrow
