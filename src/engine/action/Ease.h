#pragma once

namespace veltrow {

/// How a change speeds up and slows down. "Back" curves swing a little past their start or their end.
enum class Ease { Linear, SineIn, SineOut, SineInOut, BackIn, BackOut, BounceOut, ExponentialOut };

/// Maps progress from 0 to 1 onto the curve; exactly 0 and 1 at the ends.
float eased(Ease ease, float t);

} // namespace veltrow
