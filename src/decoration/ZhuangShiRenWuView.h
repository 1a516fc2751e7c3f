#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The patient of the decoration and show screens: smiling in hat and glasses, or baring the teeth.
class ZhuangShiRenWuView : public BaseView {
public:
    /// The smiling pose.
    void addZhuangShi() { showBaredTeeth(false); }
    /// The pose in which the show opens.
    void addZhanShi();
    /// Zooms in on the teeth, and out again.
    void addFangDa();
    void addSuoXiao();
    /// Slides in from the left.
    void addJin();

protected:
    void onRun() override;

private:
    void showBaredTeeth(bool bared);
    void showOutfit(bool shown);
};

} // namespace veltrow
