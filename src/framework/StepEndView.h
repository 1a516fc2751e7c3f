#pragma once

#include "framework/BaseView.h"

namespace veltrow {

/// The applause and the ribbons at the end of a treatment.
class StepEndView : public BaseView {
protected:
    void onRun() override;
};

} // namespace veltrow
