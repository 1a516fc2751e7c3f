#include "engine/action/Ease.h"

#include "engine/Geometry.h"

namespace veltrow {
namespace {

/// Makes a back curve swing out by a tenth.
constexpr float kSwing = 1.70158f;
constexpr float kHalvings = 10;

float backIn(float t) {
    return t * t * (t + kSwing * (t - 1));
}

/// Lands three times, each hop lower than the last.
float bounceOut(float t) {
    return 1 - std::abs(std::cos(radians(450 * t * t))) * (1 - t * t) * (1 - t * t);
}

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::SineIn:
        return 1 - std::cos(radians(90 * t));
    case Ease::SineOut:
        return std::sin(radians(90 * t));
    case Ease::SineInOut:
        return (1 - std::cos(radians(180 * t))) / 2;
    case Ease::BackIn:
        return backIn(t);
    case Ease::BackOut:
        return 1 - backIn(1 - t);
    case Ease::BounceOut:
        return bounceOut(t);
    case Ease::ExponentialOut:
        return 1 - std::exp2(-kHalvings * t);
    }
    return t;
}

} // namespace veltrow
