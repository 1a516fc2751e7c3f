/*
 * Checks the timing of actions by stepping the engine a counted number of times, 60 steps to a
 * second. Actions are built by nesting, run on a node of the scene, and judged by the node's state
 * after exact step counts.
 */
#include "engine/action/Actions.h"

#include "engine/EngineTest.h"

namespace veltrow {
namespace {

using ActionsTest = EngineTest;

TEST_F(ActionsTest, TimeLeftOverCarriesOn) {
    int rounds = 0;
    // 100 rounds of 0.03 seconds make 3 seconds, or 180 steps. If each round dropped its leftover
    // time, it would take two whole steps and the total would be 200.
    scene().run(repeat(100, sequence(delay(0.03f), together(call([&] { ++rounds; })))));
    steps(179);
    EXPECT_EQ(rounds, 99);
    steps(1);
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(scene().actionCount(), 0);
}

TEST_F(ActionsTest, WaitForTheSceneRunWhileHiddenAndEndOnTheirTarget) {
    auto made = create<Node>();
    made->setVisible(false);
    made->run(sequence(delay(0.1f), together(moveTo(0.5f, {0.1f, 7.3f}, Ease::BackOut), fadeTo(0.3f, 254))));
    // Outside the scene no time passes, so the whole delay of 6 steps is still ahead afterwards.
    // The 5 + 2 + 29 = 36 steps that follow are exactly 0.1 + 0.5 seconds.
    steps(100);
    Node& node = scene().addChild(std::move(made));
    steps(5);
    node.setPosition({1000, 0});
    steps(2);
    EXPECT_GT(node.x(), 500) << "the start is read when the move begins";
    steps(29);
    EXPECT_EQ(node.position(), (Vec2{0.1f, 7.3f}));
    EXPECT_EQ(node.opacity(), 254);
}

TEST_F(ActionsTest, TurnsGoTheShortWayAndTwoHalvesMakeAClockwiseCircle) {
    Node& needle = scene().add<Node>();
    needle.setRotation(350);
    needle.run(rotateTo(1, 10));
    Node& wheel = scene().add<Node>();
    wheel.run(forever(rotateTo(1, 180), rotateTo(1, 360)));

    for (const float expected : {90.0f, 270.0f, 90.0f}) {
        steps(30);
        EXPECT_NEAR(wheel.rotation(), expected, 0.01f);
        // The needle passes through 360, so its remainder stays between 0 and 10 at each check.
        // The long way round would put it near 180 at the first.
        EXPECT_NEAR(std::remainder(needle.rotation(), 360.0f), 5, 5.01f);
        steps(30);
    }
}

TEST_F(ActionsTest, ACallbackMayStopItsOwnActionAndStartAnother) {
    int later = 0;
    scene().run(sequence(call([&] {
                             // Stops the sequence from within its own callback, so the failure
                             // queued behind it must not be reached.
                             scene().stopActions();
                             scene().run(forever(call([&] { ++later; })));
                         }),
                         call([] { ADD_FAILURE(); })));
    steps(4);
    EXPECT_EQ(later, 3) << "once a step, from the next step on";
}

} // namespace
} // namespace veltrow
