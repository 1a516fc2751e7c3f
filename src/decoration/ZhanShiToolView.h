#pragma once

#include "framework/ToolView.h"

namespace veltrow {

/// The show screen's buttons: photo, background and zoom.
class ZhanShiToolView : public ToolView {
public:
    /// Shows the tray and pops its buttons in, in the order of their tags.
    void addToolAction();

protected:
    void onRun() override;
    void onToolClick(const Touch& touch) override;

private:
    void takePhoto();
    void zoom(bool in);
};

} // namespace veltrow
