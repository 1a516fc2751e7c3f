#include "support/StrictTest.h"

namespace veltrow {

// Not in TearDown, so that problems logged while a fixture's members go away count too.
StrictTest::~StrictTest() {
    for (const std::string& line : takeProblems())
        ADD_FAILURE() << "Logged a problem: " << line;
}

void StrictTest::expectProblem(const std::string& text) {
    EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(text)));
}

} // namespace veltrow
