#include "support/GameTest.h"

namespace veltrow {
namespace {

/// A game test that fails whenever it runs. No ordinary run picks it: the check of the test binary asks for
/// it among others, to see that one failure fails them all.
class FailingGameTest : public GameTest {};

TEST_F(FailingGameTest, DISABLED_StartsAGameAndFails) {
    game().wait(1);
    ADD_FAILURE() << "This test fails on purpose.";
}

} // namespace
} // namespace veltrow
