#pragma once

#include "framework/StepMachine.h"
#include "framework/ToolView.h"

namespace veltrow {

/// A tray that follows the steps of its screen.
class StepToolView : public StepMachine<ToolView> {
public:
    /// Answers a wrong tool with a sound and a wobble around its resting rotation.
    static void addClickNOAction(Node& tool, float baseRotation = 0);

protected:
    void decodeStep() override {}
};

} // namespace veltrow
