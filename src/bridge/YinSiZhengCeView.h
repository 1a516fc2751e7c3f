#pragma once

#include "framework/BaseView.h"

#include <string>

namespace veltrow {

enum class ALIGNTYPE;

/// The button that shows the privacy policy again, in either of its two layouts.
class YinSiZhengCeView : public BaseView {
public:
    /// Shows the button of the current language alone.
    void addAction();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void build(const std::string& layout, ALIGNTYPE align);
    /// The policy is a page of the host's.
    bool commitsOnRelease(const Touch&) const override { return getClickNode() != nullptr; }
};

} // namespace veltrow
