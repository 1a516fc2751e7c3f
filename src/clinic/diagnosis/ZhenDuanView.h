#pragma once

#include "clinic/YaChiView.h"

namespace veltrow {

/// The diagnosis screen: a tap opens the patient's mouth, and the scanner comes down.
class ZhenDuanView : public YaChiView {
public:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

protected:
    void onRun() override;

private:
    void showMouth(bool open);
    /// Has the host show its permission prompt, once per installation.
    void askForPermissions();
    /// Opens the mouth and calls for the scanner.
    void addZhangZui();
};

} // namespace veltrow
