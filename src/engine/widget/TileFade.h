#pragma once

#include "engine/scene/Node.h"

namespace veltrow {

/// A node whose branch can dissolve in shrinking tiles. The tiles divide the whole frame.
class TileFade : public Node {
public:
    /// Starts at the top right and leaves nothing to be seen.
    void fadeOutTiles(float seconds, int columns, int rows);

protected:
    void drawBranch(DrawList& list, const Affine& transform, float opacity) const override;

private:
    float tileScale(int column, int row) const;

    int columns_ = 1;
    int rows_ = 1;
    float progress_ = 0;
};

} // namespace veltrow
