#pragma once

#include "treatment/common/Gauge.h"
#include "treatment/common/HandWork.h"
#include "treatment/common/Placing.h"

namespace veltrow {

/// The drill on a close-up's tooth: it follows the finger, and each move with its tip on the tooth goes
/// deeper.
class Drilling : public HandWork {
public:
    /// `onDone` is called at a release that is deep enough, or too deep.
    Drilling(Node& layout, int toolTag, GaugeMarks marks, std::function<void(bool isCracked)> onDone);

    /// Shows the gauge and how to drill.
    void begin() const;
    /// Shrinks the gauge and slides the drill off.
    static void putAway(const Node& layout, int toolTag);

    bool grab(const Touch& touch) override;
    void move(const Touch& touch) override;
    void release() override;

private:
    void goDeeper() const;

    Handle<> layout_;
    Handle<> drill_;
    Vec2 tipShare_;
    Gauge gauge_;
    std::function<void(bool)> onDone_;
    /// The finger at its last move.
    Vec2 chuMoDian_;
};

/// Brings a drill from the tray to the tooth. `onPlaced` learns which variant it is.
Placing placeDrill(Node& layout, std::function<void(int tag)> onPlaced, GAME_STEP next);

} // namespace veltrow
