#pragma once

#include "treatment/common/Placing.h"

namespace veltrow {

// The brace: each tooth gets a bracket of the shape that is drawn on it, and then the wire joins them.

/// Shows the outline of a random shape on every tooth.
void drawBracketOutlines(const Node& mouth);

/// A bracket from the tray, which fills one outline of its shape.
class BracketFitting : public Placing {
public:
    BracketFitting(const Node& mouth, int shape);

private:
    void onRelease() override;
};

/// The wire, which is fixed piece by piece and only in order.
class WireFixing : public ToolUse {
public:
    WireFixing();

private:
    void onBegin() override { ringNextPiece(); }
    void onMove() override;
    void onRelease() override;

    /// Null once all are fixed.
    Node* nextPiece() const;
    void ringNextPiece() const;
};

} // namespace veltrow
