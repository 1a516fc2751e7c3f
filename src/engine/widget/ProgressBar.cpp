/*
 * Keeps a percentage and draws that share of the picture, from its left.
 */
#include "engine/widget/ProgressBar.h"

#include "engine/render/DrawList.h"

#include <algorithm>

namespace veltrow {

void ProgressBar::setPercent(float percent) {
    // `std::clamp` would let NaN through.
    percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, kFull);
}

void ProgressBar::describe(NodeFacts& facts) const {
    Sprite::describe(facts);
    facts.percent = percent_;
}

void ProgressBar::draw(DrawList& list, const Affine& transform, float opacity) const {
    if (texture() && percent_ > 0) {
        // The same share cuts both the quad and the picture, so at 25 percent the left quarter
        // shows unsqueezed.
        const Vec2 part{percent_ / kFull, 1};
        list.addQuad(texture().get(), transform, {{}, size().at(part)}, {{}, part}, color().faded(opacity));
    }
}

} // namespace veltrow
