/*
 * Writes small layout files, loads them and checks the picture, the node classes, the movement and
 * the handling of malformed input. The same file is read for two purposes: loadLayout() builds the
 * nodes, and loadTimeline() or playTimeline() makes the action that moves them, so a test passes
 * one path to both. Tracks refer to nodes by their number in the file. One step is one frame of
 * the timeline.
 */
#include "engine/layout/LayoutReader.h"

#include "engine/FileFormatTest.h"
#include "engine/action/Actions.h"
#include "engine/layout/NodePlan.h"
#include "engine/widget/NumberLabel.h"
#include "engine/widget/ProgressBar.h"

namespace veltrow {
namespace {

class LayoutReaderTest : public FileFormatTest {
protected:
    /// Two namesakes, of which z draws the second first, and a timeline of 60 frames.
    std::string withTracks(const std::string& tracks) {
        // The root is node 0 and the teeth are 1 and 2, whatever their z, so a track for node 3
        // has no target.
        return write("{'root':{'kind':'node','children':[{'kind':'node','name':'tooth','tag':1},"
                     "{'kind':'node','name':'tooth','tag':2,'z':-1}]},'timeline':{'frames':60,'tracks':[" +
                     tracks + "]}}");
    }

    /// Slides the second tooth from x 100 to 160.
    std::string sliding() {
        return withTracks("{'node':2,'property':'position','keys':"
                          "[{'frame':0,'value':[100,0]},{'frame':60,'value':[160,0]}]}");
    }
};

TEST_F(LayoutReaderTest, NodesAreDrawnWhereAndHowTheFileSays) {
    const auto root = loadLayout(
        write("{'root':{'kind':'node','size':[80,40],'children':[{'kind':'node','at':[40,0],'children':["
              "{'kind':'sprite','name':'a','picture':'PICTURE','at':[20,20],'anchor':[0.5,0.5],'scale':[2,2],"
              "'rotation':90,'flipX':true}]},"
              "{'kind':'sprite','picture':'PICTURE','colour':[0,0,0]},"
              "{'kind':'sprite','picture':'PICTURE','visible':false},{'kind':'sprite','picture':'PICTURE','"
              "opacity':1}]}}"));

    // The turned sprite has its centre at x 40 + 20 = 60, so both samples at x 70 lie right of it,
    // one above and one below the middle. The last two sprites lie over the black one, and (5, 35)
    // stays black only if neither leaves a trace.
    const Image image = engine().capture(*root, root->size());
    EXPECT_EQ(image.at(70, 10), kBlue);
    EXPECT_EQ(image.at(70, 30), kRed);
    EXPECT_EQ(image.at(5, 35), kBlack);
    EXPECT_EQ(root->childAt(3).opacity(), 1);
}

TEST_F(LayoutReaderTest, WidgetsComeAsTheirOwnClasses) {
    const auto root =
        loadLayout(write("{'root':{'kind':'node','children':["
                         "{'kind':'bar','name':'bar','picture':'PICTURE','percent':40},"
                         "{'kind':'number','name':'num','text':'12'},"
                         "{'kind':'text','name':'info','text':'天天刷牙','fontSize':40,'box':[90,0]}]}}"));

    EXPECT_EQ(root->child<ProgressBar>("bar").percent(), 40);
    EXPECT_EQ(root->child<NumberLabel>("num").text(), "12");
    // At size 40, two of these characters take about 80 of the 90 units and a third would not fit,
    // so four make two lines.
    EXPECT_EQ(root->child<Label>("info").lineCount(), 2);
}

TEST_F(LayoutReaderTest, AMalformedFileLogsOneLineAndYieldsAnEmptyNode) {
    const auto withChildren = [this](const std::string& children) {
        return write("{'root':{'kind':'node','children':[" + children + "]}}");
    };
    // The long runs of brackets test the depth of nesting, which a reader that recursed without a
    // limit would pay for with its stack. In the track cases the nodes themselves are well formed,
    // yet the fault in the timeline still empties the whole layout.
    for (const std::string& file : {
             std::string("no/such.csb"),
             write(""),
             write("[1]"),
             write("{'root':{'kind':'no"),
             write(repeated(500000, "[")),
             withChildren("7"),
             withChildren("{'kind':'wormhole'}"),
             withChildren("{'kind':'sprite'}"),
             withChildren("{'kind':'node','at':[1]}"),
             withChildren("{'kind':'node','tag':1e30}"),
             withChildren(repeated(50000, "{'kind':'node','children':[") + repeated(50000, "]}")),
             withChildren(repeated(NodePlan::kMaxNodes, "{'kind':'node'},") + "{'kind':'node'}"),
             withTracks("{'node':3,'property':'opacity','keys':[{'frame':0,'value':0}]}"),
             withTracks("{'node':1,'property':'opacity','keys':[]}"),
             withTracks(
                 "{'node':1,'property':'opacity','keys':[{'frame':9,'value':0},{'frame':1,'value':0}]}"),
         }) {
        Node& root = scene().addChild(loadLayout(file));
        // Reads the same bad file a second time, which must not add a second line to the log.
        playTimeline(root, file, true);
        steps(2);
        EXPECT_EQ(root.childCount(), 0) << file;
        expectProblem(file);
    }
}

TEST_F(LayoutReaderTest, ATimelinePlayedOnceMovesItsOwnNodeEndsOnTimeAndHolds) {
    const std::string file = sliding();
    Node& root = scene().addChild(loadLayout(file));
    bool hasEnded = false;
    root.run(sequence(loadTimeline(file, false), call([&] { hasEnded = true; })));
    // The running action has to keep its own hold on the timeline, as the caches are emptied
    // before the first step.
    engine().purgeCaches();

    steps(59);
    // The slide covers 60 units in 60 frames, so after 59 steps x is 100 + 59 = 159.
    EXPECT_NEAR(root.childByTag(2).x(), 159, 0.01);
    EXPECT_FALSE(hasEnded);
    steps(1);
    EXPECT_TRUE(hasEnded);
    steps(10);
    EXPECT_EQ(root.childByTag(2).x(), 160);
    EXPECT_EQ(root.childByTag(1).x(), 0);
}

TEST_F(LayoutReaderTest, ALoopShowsFrameZeroAtOnceKeepsTimeAndOutlivesItsNodes) {
    const std::string file = sliding();
    Node& root = scene().addChild(loadLayout(file));
    playTimeline(root, file, true);
    EXPECT_EQ(root.childByTag(2).x(), 100);

    steps(6015);
    // 6015 steps are 100 rounds of 60 and 15 more, so x is 100 + 15; the narrow tolerance would
    // show any drift between rounds.
    EXPECT_NEAR(root.childByTag(2).x(), 115, 0.01);
    root.removeAllChildren();
    steps(5);
    // The action belongs to the root and keeps running although the nodes it moved are gone.
    EXPECT_EQ(root.actionCount(), 1);
}

TEST_F(LayoutReaderTest, KeysAreReachedByTheirOwnEase) {
    const std::string file = withTracks(
        "{'node':1,'property':'rotation','keys':[{'frame':10,'value':5},{'frame':20,'value':90,'ease':'hold'}"
        ","
        "{'frame':40,'value':810},{'frame':50,'value':910,'ease':'in'}]},"
        "{'node':1,'property':'visible','keys':[{'frame':0,'value':false},{'frame':20,'value':true}]}");
    Node& root = scene().addChild(loadLayout(file));
    playTimeline(root, file, false);

    int now = 0;
    // An ease shapes the way to its own key. The first value, 5, also holds before frame 10, and
    // 'hold' keeps it until the jump at 20. Frame 30 is halfway from 90 to 810, so 450, with no
    // turns cut short. At frame 45 'in' has covered 1 - cos(45°) = 0.293 of the last 100 degrees,
    // so about 839 instead of 860.
    for (const auto& [frame, degrees] :
         {std::pair{0, 5}, {19, 5}, {20, 90}, {30, 450}, {45, 839}, {55, 910}}) {
        // exchange() hands back the previous frame while storing the new one, so just the
        // difference is stepped, for example 30 - 20 = 10.
        steps(frame - std::exchange(now, frame));
        EXPECT_NEAR(root.childByTag(1).rotation(), degrees, 0.5) << frame;
        EXPECT_EQ(root.childByTag(1).isVisible(), frame >= 20) << frame;
    }
}

} // namespace
} // namespace veltrow
