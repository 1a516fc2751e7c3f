/*
 * Checks that each call moves the shared counter on by one and that 4 is followed by 0.
 */
#include "dormant/ADManager.h"

#include <gtest/gtest.h>

namespace veltrow {

TEST(ADManagerTest, TheCountRunsThroughFiveValues) {
    for (const int count : {1, 2, 3, 4, 0, 1}) {
        ADManager::getInstance().showInterstial();
        EXPECT_EQ(ADManager::getInstance().adNum, count);
    }
}

} // namespace veltrow
