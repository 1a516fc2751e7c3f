#pragma once

#include "treatment/common/Meter.h"

namespace veltrow {

/// A layout's progress bar. It keeps no state of its own, so make one wherever it is needed.
class Progress : public Meter {
public:
    static constexpr float kRunSeconds = 3;

    explicit Progress(const Node& layout, std::string_view name = "jindutiao") : Meter(layout.child(name)) {}

    /// Grows in, empty.
    void restart() const;
    /// The same, unless it is already up: a second drag goes on where the first stopped.
    void show() const;

    float percent() const;
    void setPercent(float percent) const;
    void setShare(float done, float whole) const;
    bool isFull() const;

    /// Grows in, fills by itself in `kRunSeconds` and shrinks away.
    void fillByItself(bool hideAfterwards) const;
};

} // namespace veltrow
