#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

/// One new tooth on its way from the tray to an empty place in the mouth.
class ToothFitting : public ToolUse {
public:
    ToothFitting() : ToolUse({}, {}) {}

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    Node& teeth() const;
    NodeList emptyPlaces() const;
    void fit(Node& tooth) const;
};

} // namespace veltrow
