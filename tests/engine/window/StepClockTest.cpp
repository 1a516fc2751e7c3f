/*
 * Feeds the clock ten seconds of frames at several rates and expects 600 steps, give or take one;
 * a stall of five seconds then yields a single step.
 */
#include "engine/window/StepClock.h"

#include <gtest/gtest.h>

namespace veltrow {
namespace {

TEST(StepClockTest, SixtyStepsASecondAtAnyRateAndNoBurstAfterAStall) {
    for (const int framesPerSecond : {15, 50, 60, 75, 144}) {
        StepClock clock;
        int steps = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
            steps += clock.advance(1.0 / framesPerSecond);
        }
        EXPECT_NEAR(steps, 600, 1) << framesPerSecond;
        EXPECT_EQ(clock.advance(5), 1);
        EXPECT_EQ(clock.advance(0), 0);
    }
}

} // namespace
} // namespace veltrow
