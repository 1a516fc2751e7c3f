#pragma once

#include "framework/DropView.h"
#include "framework/StepMachine.h"

namespace veltrow {

/// A screen that runs as a sequence of steps.
class StepView : public StepMachine<DropView> {
public:
    /// Answers a wrong choice with a sound and a wobble.
    static void addClickNOAction(Node& node);
};

} // namespace veltrow
