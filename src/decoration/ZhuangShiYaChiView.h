#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The decorated teeth, which lie over the figure's face while the view is zoomed in.
class ZhuangShiYaChiView : public BaseView {
public:
    /// Appears and zooms in; zooms out and hides.
    void addFangDa();
    void addSuoXiao();
    /// Takes the full size at once.
    void addZhanShi();

protected:
    void onRun() override;
};

} // namespace veltrow
