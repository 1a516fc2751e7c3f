/*
 * Loads skeletons and atlases from small files and plays them on nodes in the scene. A
 * SkeletonNode is made with the armature's name, while skeleton and atlas belong together by the
 * shared name "hand". Both must be loaded before a node can show anything, and the tests leave out
 * one or the other on purpose.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/FileFormatTest.h"

namespace veltrow {
namespace {

class SkeletonNodeTest : public FileFormatTest {
protected:
    /// In 10 frames, played twice, the bone slides 20 to the right; halfway its slot turns from red to blue.
    void loadHand() {
        // Tracks count nodes from the root as 0, so 1 is the bone that slides and 2 the sprite
        // that changes its picture.
        ASSERT_TRUE(skeletons().loadSkeleton(write(
            "{'name':'hand','armature':'arm','root':{'kind':'node','children':[{'kind':'node','name':'bone',"
            "'children':[{'kind':'sprite','picture':'red'}]}]},"
            "'animations':[{'name':'wave','playCount':2,'frames':10,'tracks':["
            "{'node':1,'property':'position','keys':[{'frame':0,'value':[0,0]},{'frame':10,'value':[20,0]}]},"
            "{'node':2,'property':'picture','keys':[{'frame':0,'value':'red'},{'frame':5,'value':'blue'}]}]}]"
            "}")));
    }
    void loadAtlas(const std::string& parts = "'red':[0,10,10,10],'blue':[10,0,10,10]") {
        picture();
        ASSERT_TRUE(
            skeletons().loadAtlas(write("{'name':'hand','sheet':'picture.png','parts':{" + parts + "}}")));
    }
};

TEST_F(SkeletonNodeTest, EachNodePlaysOnItsOwnAsOftenAsStoredOrAsked) {
    loadHand();
    loadAtlas();
    auto& stored = scene().add<SkeletonNode>("arm");
    auto& looping = scene().add<SkeletonNode>("arm");
    stored.play("wave");
    looping.play("wave", 0);

    steps(12);
    // One round is 10 frames, so step 12 is frame 2 of the second round, at 2 units a frame.
    EXPECT_NEAR(stored.child("bone").x(), 4, 0.01);
    steps(18);
    // After 30 steps the stored count of two rounds is used up, and the node rests on its last
    // frame, blue at x 20. A count of 0 loops, so the other has just wrapped round to frame 0, red
    // at x 0.
    EXPECT_EQ(engine().capture(stored, {30, 10}).at(25, 5), kBlue);
    EXPECT_EQ(engine().capture(looping, {30, 10}).at(5, 5), kRed);
    EXPECT_EQ(stored.actionCount(), 0);
}

TEST_F(SkeletonNodeTest, WhateverIsMissingLogsOneLine) {
    const auto play = [](std::string_view animation) {
        scene().add<SkeletonNode>("arm").play(animation);
        // Four steps stop short of the change at frame 5, so red is the picture asked for.
        steps(4);
        engine().buildFrame();
    };
    play("wave");
    expectProblem("missing armature");
    loadHand();
    play("wave");
    expectProblem("without an atlas");
    loadAtlas("'blue':[10,0,10,10]");
    play("wave");
    expectProblem("red");
    loadAtlas();
    play("clap");
    expectProblem("clap");
}

TEST_F(SkeletonNodeTest, MalformedFilesAreRefusedWithOneLine) {
    // Both loaders get all of the files, so valid-looking data of the other kind must be refused
    // as well.
    for (const std::string& file : {
             write("null"),
             write("{'name':'a','armature':'a','sheet':'a.png','parts':{'a':[0,0,5]}}"),
             write("{'name':'a','armature':'a','root':{'kind':'node'},'animations':[{'name':'a'}]}"),
         }) {
        EXPECT_FALSE(skeletons().loadSkeleton(file));
        expectProblem(file);
        EXPECT_FALSE(skeletons().loadAtlas(file));
        expectProblem(file);
    }
    // The name could be read before the fault was found, but nothing may be registered under it.
    EXPECT_EQ(skeletons().skeleton("a"), nullptr);
}

} // namespace
} // namespace veltrow
