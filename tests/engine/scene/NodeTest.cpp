/*
 * Checks the scene tree: child order and lookup, conversion between node and world coordinates,
 * and how long nodes and their actions live. The lifetime tests hold nodes through handles, which
 * turn false once the node is gone, and use steps() to pass the end of a frame.
 */
#include "engine/EngineTest.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace veltrow {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using NodeTest = EngineTest;

Node& addNamed(Node& parent, std::string_view name, int z = 0) {
    Node& node = parent.addChild(create<Node>(), z);
    node.setName(name);
    return node;
}

TEST_F(NodeTest, KeepsChildrenInDrawingOrderAndFindsTheFirst) {
    addNamed(scene(), "a", 1).setTag(1);
    addNamed(scene(), "a").setTag(2);
    addNamed(scene(), "b", -1).setTag(3);
    addNamed(scene(), "b").setTag(4);
    // A changed z puts the child behind its new equals in the list, so tag 3 comes after 2 and 4,
    // though it was added before 4.
    scene().childByTag(3).setZ(0);

    std::vector<int> tags;
    for (const Node& child : scene().children()) {
        tags.push_back(child.tag());
    }
    EXPECT_THAT(tags, ElementsAre(2, 4, 3, 1));
    // Lookup follows the drawing order, so this finds tag 2 although tag 1 was added first.
    EXPECT_EQ(scene().child("a").tag(), 2);
    EXPECT_EQ(scene().child("a", 1).z(), 1);
}

TEST_F(NodeTest, PlacesChildrenFromTheParentsLowerLeftAndTurnsClockwise) {
    Node& parent = scene().add<Node>();
    parent.setSize({100, 50});
    parent.setAnchor({0.5f, 0.5f});
    parent.setPosition({300, 300});
    parent.setRotation(90);
    parent.setScale(2);

    // The point is 50 right of the centre; doubled and turned clockwise it lies 100 below (300,
    // 300). The node now covers x 250 to 350 and y 200 to 400, so 352 is a hit only with the
    // margin of 10.
    EXPECT_LT(distance(parent.toWorld({100, 25}), {300, 200}), 1e-3f);
    EXPECT_LT(distance(parent.fromWorld({300, 200}), {100, 25}), 1e-3f);
    EXPECT_TRUE(parent.hits({349, 399}));
    EXPECT_FALSE(parent.hits({352, 300}));
    EXPECT_TRUE(parent.hits({352, 300}, 10));
}

TEST_F(NodeTest, AtScaleZeroNothingIsHitAndNothingIsNaN) {
    Node& parent = scene().add<Node>();
    Node& child = parent.add<Node>();
    child.setSize({100, 100});
    parent.setScaleX(0);

    // A scale of zero has no inverse, so the way back from the world must not divide by it.
    EXPECT_FALSE(child.hits({0, 0}, 200));
    EXPECT_TRUE(std::isfinite(child.fromWorld({5, 5}).x));
}

TEST_F(NodeTest, AMissingNodeOrPictureIsLoggedOnceAndHarmless) {
    // The chain goes on after the first miss, and "deeper" adds no line of its own.
    scene().child("ghost").child<Sprite>("deeper").run(moveTo(1, {1, 1}));
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("ghost")));

    scene().add<Sprite>("nowhere.png");
    scene().add<Sprite>("nowhere.png");
    steps(1);
    EXPECT_TRUE(engine().buildFrame().batches().empty());
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("nowhere.png")));
}

TEST_F(NodeTest, ANodeRemovedInItsOwnActionFiresNothingMoreAndDiesWithTheFrame) {
    Node& node = scene().add<Node>();
    const Handle<> handle = node;
    const Handle<> child = node.add<Node>();
    const auto never = [] { ADD_FAILURE(); };
    node.run(sequence(call([&] {
                          node.removeFromParent();
                          // Removal takes effect at once, but the node lives on to the end of the
                          // frame, so its running action can finish.
                          EXPECT_TRUE(handle);
                      }),
                      call(never)));
    node.run(call(never));
    child->run(call(never));

    steps(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    child->setOpacity(0);
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("null handle")));
}

TEST_F(NodeTest, MovingToAnotherParentKeepsActions) {
    Node& node = scene().add<Node>();
    node.run(moveTo(1, {60, 0}));
    steps(30);
    // Half of the move is done before the change of parent and half after; x is exactly 60 only if
    // no time is lost.
    scene().add<Node>().addChild(node.detach());
    steps(30);
    EXPECT_EQ(node.x(), 60);
}

} // namespace
} // namespace veltrow
