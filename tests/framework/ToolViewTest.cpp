/*
 * Tests a tray whose tools can be tapped or dragged out. During a drag a copy named "drop_view"
 * follows the finger, the tool in the tray is hidden, and barSlide() is above 0; once the drag is
 * over these must be undone, which expectNoDrag() and isBrushAtHome() check. The tray's hooks
 * steer this: onToolDropBegan() accepts or refuses a drag, the moved and ended hooks pass it on,
 * and onToolClick() records taps. Most drag tests begin with pickUp() and differ in how the drag
 * ends.
 */
#include "bridge/HostCallbacks.h"
#include "bridge/RewardVideoManager.h"
#include "framework/StepToolView.h"
#include "support/BlankScreenTest.h"

namespace veltrow {
namespace {

constexpr Vec2 kBrush{100, 100};
constexpr Vec2 kWrongTool{300, 100};
constexpr Vec2 kBareTray{500, 100};
constexpr Vec2 kMouth{340, 500};

/// Only its brush can be dragged.
class Tray : public StepToolView {
public:
    int drops = 0;
    std::vector<std::string> taps;

    Node& tool(std::string_view name) const { return ui().child("tool/tool1").child(name); }

protected:
    void onRun() override {
        setUINode(&add<Node>());
        Node& group = ui().add<Node>().add<Node>();
        group.parent()->setName("tool");
        group.setName("tool1");
        addSquare(group, "bg", kBareTray);
        // Three other squares share the brush's place, so a press there also shows that the brush
        // is the one picked.
        addSquare(group, "covered", kBrush);
        addSquare(addSquare(group, "brush", kBrush, 1), "bristles", {});
        addSquare(group, "yingzi", kBrush, 1);
        addSquare(group, "noclick", kBrush);
        addSquare(group, "wrong", kWrongTool);
        addSquare(group, "box_kai", {100, 900});
        addSquare(group, "box_guan", {100, 900});
    }
    bool onToolDropBegan(const Touch& touch) override {
        if (getClickNode()->name() != "brush") {
            // Refusing the drag leaves the touch free to end as a tap, as it does for "wrong".
            return false;
        }
        // The drop node is set before the drag begins. The -20 and 1.5 below become the copy's
        // rotation and scale.
        setDropNode(getClickNode());
        onDropBegin(touch, "", false, -20, 1.5f, true);
        return true;
    }
    void onToolDropMoved(const Touch& touch) override { onDropMove(touch); }
    void onToolDropEnded(const Touch& touch) override {
        // Counted here so that a test can tell a drop by the finger from a drag ended by other
        // means.
        ++drops;
        onDropEnd(touch);
    }
    void onToolClick(const Touch&) override { taps.push_back(getClickNode()->name()); }
};

class ToolViewTest : public BlankScreenTest {
protected:
    ToolViewTest() {
        begin();
        tray = showView<Tray>();
    }

    void pickUp() {
        finger().down(kBrush);
        finger().slide(kMouth);
        game().wait(0.5);
        ASSERT_GT(barSlide(), 0);
    }
    void expectNoDrag() {
        EXPECT_FALSE(game().find("drop_view"));
        // The bar needs a moment to slide back, whereas the copy must be gone at once.
        game().wait(0.35);
        EXPECT_EQ(barSlide(), 0);
    }
    bool isBrushAtHome() { return tray->tool("brush").isVisible() && tray->tool("yingzi").isVisible(); }

    Handle<Tray> tray;
};

TEST_F(ToolViewTest, ACopyFollowsTheFingerAndFliesBack) {
    pickUp();
    const Node& copy = game().node("drop_view");
    EXPECT_EQ(copy.position(), kMouth);
    EXPECT_EQ(copy.rotation(), -20);
    EXPECT_EQ(copy.scale().x, 1.5f);
    EXPECT_TRUE(copy.find("bristles"));
    EXPECT_FALSE(tray->tool("brush").isVisible() || tray->tool("yingzi").isVisible());

    finger().up();
    finger().tap(kWrongTool);
    EXPECT_THAT(tray->taps, testing::IsEmpty()) << "the flight blocks new touches";
    // The way back is about 466 long. After these 0.2 s less than 100 is left, and the tool stays
    // hidden until the copy has landed.
    game().wait(0.2);
    EXPECT_LT(distance(copy.position(), kBrush), 100);
    EXPECT_FALSE(isBrushAtHome());
    game().wait(0.1);
    EXPECT_TRUE(isBrushAtHome());
    expectNoDrag();
}

TEST_F(ToolViewTest, ADragMayEndTwiceAndMoveOnAfterwards) {
    pickUp();
    // Ending an ended drag must change nothing. The finger is still down here, so its later slide
    // and lift must not revive the drag either.
    tray->onDropEnd();
    tray->onDropEnd();
    tray->onDropEndOther();
    EXPECT_TRUE(isBrushAtHome());
    finger().slide(kBareTray);
    finger().up();
    expectNoDrag();
}

TEST_F(ToolViewTest, ASceneChangeEndsTheDragWithoutADrop) {
    pickUp();
    // The tools are put back without a flight, and the lift that follows must not reach
    // onToolDropEnded(), hence no drops.
    screens().changeScene(CURRENTSCENE::None);
    finger().slide(kBareTray, 2);
    finger().up();
    EXPECT_EQ(tray->drops, 0);
    EXPECT_TRUE(isBrushAtHome());
    expectNoDrag();
}

TEST_F(ToolViewTest, ASceneChangeEndsTheFlightBack) {
    pickUp();
    finger().up();
    // Cuts the flight short: the brush is home at once and no drop node remains.
    screens().changeScene(CURRENTSCENE::None);
    EXPECT_TRUE(isBrushAtHome());
    EXPECT_FALSE(tray->getDropNode());
    expectNoDrag();
}

TEST_F(ToolViewTest, ATrayThatLeavesTakesItsDragAlong) {
    pickUp();
    tray->removeFromParent();
    expectNoDrag();
}

TEST_F(ToolViewTest, ACancelEndsADragOrATapAsALiftUnlessItWouldAskForAVideo) {
    pickUp();
    finger().cancel();
    EXPECT_EQ(tray->drops, 1);
    game().wait(0.3);
    EXPECT_TRUE(isBrushAtHome());
    expectNoDrag();
    finger().down(kWrongTool);
    finger().cancel();
    EXPECT_THAT(tray->taps, testing::ElementsAre("wrong"));

    // The lock is matched by the tool's name. The cancel asks for nothing; the tap asks for one
    // video and does not count as a click, so the earlier entry in taps stays alone.
    RewardVideoManager::getInstance().locks.push_back({"wrong", 0, false});
    game().tell(HostCallback::kVideoReady);
    finger().down(kWrongTool);
    finger().cancel();
    EXPECT_EQ(events.count("host", "showRewardVideo"), 0);
    finger().tap(kWrongTool);
    EXPECT_EQ(events.count("host", "showRewardVideo"), 1);
    EXPECT_THAT(tray->taps, testing::ElementsAre("wrong"));
}

TEST_F(ToolViewTest, OnlyAShortTouchOnAToolIsATap) {
    // Placed at -1, behind the tray, the counter sees just the touches that the tray lets through.
    const auto& screen = MainLayer::getInstance().addChild(create<TouchCounter<>>(), -1);
    // The limit applies to each axis: this diagonal is about 72 long yet still a tap, while 51
    // along one axis is not.
    finger().drag(kWrongTool, kWrongTool + Vec2{50.9f, -50.9f});
    finger().drag(kWrongTool, kWrongTool + Vec2{0, 51});
    finger().tap(kBareTray);
    EXPECT_THAT(tray->taps, testing::ElementsAre("wrong"));
    EXPECT_EQ(screen.touches, 0);
    finger().tap(kMouth);
    EXPECT_EQ(screen.touches, 1);
}

TEST_F(ToolViewTest, ALateDragBeginsOnceTheFingerHasLeftTheTray) {
    tray->setDropType(TOOL_DROP_TYPE::AfterLeavingTray);
    finger().down(kBrush);
    // Moving 200 sideways does not count as leaving. The drag begins at a height of 60 above the
    // press, not at 59.
    finger().move(kBrush + Vec2{200, 59});
    EXPECT_FALSE(game().find("drop_view"));
    finger().move(kBrush + Vec2{200, 60});
    EXPECT_TRUE(game().find("drop_view"));
}

TEST_F(ToolViewTest, ATrayTakesTouchesOnlyOnceItHasArrived) {
    tray->addExitAction(TOOL_COME_ROTAION::Downwards, true);
    game().wait(0.5);
    EXPECT_FALSE(tray->isVisible());
    EXPECT_EQ(tray->y(), -400);

    tray->addComeAction(TOOL_COME_ROTAION::FromBelow, true);
    game().wait(0.4);
    // Aimed at where the tool is at this moment, so the tap is refused for the tray's movement and
    // not for missing.
    finger().tap(tray->tool("wrong"));
    game().wait(0.1);
    finger().tap(kWrongTool);
    EXPECT_EQ(tray->taps.size(), 1U);
}

TEST_F(ToolViewTest, AWobbleEndsAtRestHoweverOftenItRestarts) {
    for (const double seconds : {0.3, 0.9}) {
        // The second start comes 0.3 s into the first wobble, when the tool may be tilted. It has
        // to end at the angle passed in, not at the one it happened to have.
        Tray::addClickNOAction(tray->tool("wrong"), -36.6f);
        game().wait(seconds);
    }
    EXPECT_FLOAT_EQ(tray->tool("wrong").rotation(), -36.6f);
}

TEST_F(ToolViewTest, ResettingPutsToolsHomeAndClosesTheBoxes) {
    tray->onDecodeHeZiState(&tray->tool("box_guan"));
    tray->onForeverJumpTool("wrong", false);
    game().wait(0.2);
    EXPECT_TRUE(tray->tool("box_kai").isVisible() && !tray->tool("box_guan").isVisible());
    EXPECT_GT(tray->tool("wrong").y(), kWrongTool.y);

    // Has to stop the endless jump as well as reset the position, or the tool would have left its
    // place again after the wait.
    tray->initTool();
    game().wait(0.1);
    EXPECT_TRUE(!tray->tool("box_kai").isVisible() && tray->tool("box_guan").isVisible());
    EXPECT_EQ(tray->tool("wrong").position(), kWrongTool);
}

} // namespace
} // namespace veltrow
