#pragma once

#include "framework/BaseView.h"

namespace veltrow {

class NumberLabel;

/// The coin panel at the top of the screen.
class ZhuXinXiView : public BaseView {
public:
    /// Its name on the scene.
    static constexpr std::string_view kName = "xinxi_view";

    /// Brings the label to the purse's balance, at once or by counting up.
    void addXinXi(bool animate);
    void addZengAction(NumberLabel& label, int from, int to);

protected:
    void onRun() override;
};

} // namespace veltrow
