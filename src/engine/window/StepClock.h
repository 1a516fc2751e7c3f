#pragma once

namespace veltrow {

/// Turns real time into fixed steps, whatever the display's rate.
class StepClock {
public:
    /// A longer gap between frames is a stall: the game resumes with one step and does not catch up.
    static constexpr double kLongestFrameSeconds = 0.1;

    /// Adds the time since the last call and returns how many steps are due.
    int advance(double seconds);
    double secondsToNextStep() const;

private:
    double owed_ = 0; ///< The fraction of a step that is left over.
};

} // namespace veltrow
