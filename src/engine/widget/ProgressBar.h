#pragma once

#include "engine/scene/Sprite.h"

namespace veltrow {

/// A picture that is uncovered from the left. It keeps the whole picture's size.
class ProgressBar : public Sprite {
public:
    static constexpr float kFull = 100;

    using Sprite::Sprite;

    /// Reads back as set, kept within 0 and 100. Full at first.
    float percent() const { return percent_; }
    void setPercent(float percent);

    void describe(NodeFacts& facts) const override;

protected:
    void draw(DrawList& list, const Affine& transform, float opacity) const override;

private:
    float percent_ = kFull;
};

} // namespace veltrow
