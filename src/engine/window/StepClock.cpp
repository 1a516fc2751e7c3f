/*
 * Adds up real time in units of steps, hands out the whole ones and carries the fraction over.
 */
#include "engine/window/StepClock.h"

#include "engine/scene/Stage.h"

namespace veltrow {

int StepClock::advance(double seconds) {
    owed_ += seconds > kLongestFrameSeconds ? 1 : seconds * Stage::kStepsPerSecond;
    const int steps = static_cast<int>(owed_);
    owed_ -= steps;
    return steps;
}

double StepClock::secondsToNextStep() const {
    // After `advance` less than one step is owed, so the wait is above zero.
    return (1 - owed_) * Stage::kStepSeconds;
}

} // namespace veltrow
