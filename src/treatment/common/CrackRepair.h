#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

/// The repair liquid: each crack that its point touches is gone.
class CrackRepair : public ToolUse {
public:
    /// The cracks are the group's children.
    CrackRepair(Node& cracks, GAME_STEP next)
        : ToolUse(kTiltedLeft, kTiltedPoint), cracks_(cracks), next_(next) {}

private:
    void onBegin() override;
    void onMove() override;

    Handle<> cracks_;
    GAME_STEP next_;
};

} // namespace veltrow
