/*
 * Lets ProcessPerTest run the tests first and otherwise runs them in this process.
 */
#include "support/ProcessPerTest.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (const auto status = veltrow::ProcessPerTest(argc, argv).run()) {
        return *status;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
