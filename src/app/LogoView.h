#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The opening screen. It stays until the host has closed its splash.
class LogoView : public BaseView {
protected:
    void onRun() override;
};

} // namespace veltrow
