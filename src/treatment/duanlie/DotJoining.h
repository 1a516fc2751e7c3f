#pragma once

#include "treatment/common/ToolUse.h"

namespace veltrow {

/// The pen, which joins the dots round each broken tooth, one after the other.
class DotJoining : public ToolUse {
public:
    DotJoining();

private:
    void onBegin() override;
    void onMove() override;
    void onRelease() override;

    NodeList dots() const;
    NodeList lines() const;
    /// The dot that pulses, or none.
    NodeList waitingDots() const;
    void showNextDot() const;
    void join(Node& dot) const;
    /// The outline that ends at this dot gives way to its mould.
    void closeCrack(int lastDot) const;
};

} // namespace veltrow
