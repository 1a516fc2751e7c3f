#pragma once

#include "framework/BaseView.h"

namespace veltrow {

class ZhanShiToolView;
class ZhuangShiListView;

/// The show screen: applause for the dressed patient, who can be photographed before the visit ends.
class ZhanShiView : public BaseView {
public:
    /// Shows the picked background.
    void addBg();
    /// Starts the applause, which the tray and "next" follow.
    void addAction();
    /// Zooms in on the teeth, or out.
    void addXiao(bool zoomIn);
    /// Slides the list of backgrounds in.
    void addList();
    /// Brings the tray back after the list.
    void addTray();
    /// The button bar's "next".
    void addNext();

protected:
    void onRun() override;

private:
    void addPatient();
    void addControls();

    Handle<ZhanShiToolView> toolView_;
    Handle<ZhuangShiListView> listView_;
};

} // namespace veltrow
