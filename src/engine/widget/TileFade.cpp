/*
 * Dissolves a branch by drawing it again and again, each time clipped to another tile that shrinks
 * about its centre. A tween moves `progress_` from frame to frame, `tileScale` turns it into the
 * size of one tile, and `drawBranch` sets the clips. The content itself is not scaled.
 */
#include "engine/widget/TileFade.h"

#include "engine/action/Actions.h"
#include "engine/render/DrawList.h"

#include <algorithm>

namespace veltrow {
namespace {

/// The share of the whole time in which one tile shrinks away.
constexpr float kShrinkShare = 0.3f;

} // namespace

void TileFade::fadeOutTiles(float seconds, int columns, int rows) {
    // At least one tile each way, because drawing divides by both counts.
    columns_ = std::max(columns, 1);
    rows_ = std::max(rows, 1);
    run(tween(seconds, [this](float progress) { progress_ = progress; }));
}

float TileFade::tileScale(int column, int row) const {
    const int farthest = columns_ + rows_ - 2;
    // Runs from 0 for the tile that goes first to 1 for tile (0, 0), which goes last. With 3
    // columns and 2 rows, tile (1, 0) has lateness 2/3: it starts to shrink at progress 0.47 and
    // at 0.6 has a scale of about 0.56.
    const float lateness =
        static_cast<float>(farthest - column - row) / static_cast<float>(std::max(farthest, 1));
    return std::clamp(1 - (progress_ - lateness * (1 - kShrinkShare)) / kShrinkShare, 0.0f, 1.0f);
}

void TileFade::drawBranch(DrawList& list, const Affine& transform, float opacity) const {
    if (progress_ <= 0) {
        Node::drawBranch(list, transform, opacity);
        return;
    }
    const Vec2 tile = list.size().at({1 / static_cast<float>(columns_), 1 / static_cast<float>(rows_)});
    const auto corner = [tile](int column, int row) {
        return tile * Vec2{static_cast<float>(column), static_cast<float>(row)};
    };
    const auto drawInside = [&](const Rect& box) {
        // Also skips the empty strip of a row that has no whole tile left.
        if (box.size().width >= 1) {
            list.pushClip(box);
            Node::drawBranch(list, transform, opacity);
            list.popClip();
        }
    };
    for (int row = 0; row < rows_; ++row) {
        // The tiles that are still whole lie side by side at the left, and are drawn as one.
        int column = 0;
        // Stopping at the first shrunken tile is enough, as the scale does not grow from left to
        // right.
        while (column < columns_ && tileScale(column, row) >= 1) {
            ++column;
        }
        drawInside({corner(0, row), corner(column, row + 1)});
        for (; column < columns_; ++column) {
            drawInside(
                Rect::around(corner(column, row) + tile / 2, Size{tile.x, tile.y} * tileScale(column, row)));
        }
    }
}

} // namespace veltrow
