/*
 * Feeds touches to the stage's Input and checks which nodes hear of them, and in what order. The
 * listeners append to one shared list, so the order of its entries is the order of the calls.
 * Touches are put in first and steps() follows, since moves are gathered until the step.
 */
#include "engine/EngineTest.h"

namespace veltrow {
namespace {

using ::testing::ElementsAre;

/// Writes down what it is told.
class Listener : public Node {
public:
    Listener(std::vector<std::string>& heard, std::string_view name, Listening listening, bool claims)
        : heard_(heard), claims_(claims) {
        setName(name);
        listenForTouches(listening);
    }

    bool onTouchBegan(const Touch&) override {
        heard_.push_back(name());
        // The name is noted before the hook runs, so a listener that removes itself in the hook is
        // still on record.
        if (onBegan) {
            onBegan();
        }
        return claims_;
    }
    void onTouchMoved(const Touch& touch) override {
        heard_.push_back("move " + std::to_string(static_cast<int>(touch.delta().x)));
    }
    void onTouchEnded(const Touch&) override { heard_.push_back("end " + name()); }

    std::function<void()> onBegan;

private:
    std::vector<std::string>& heard_;
    bool claims_;
};

class InputTest : public EngineTest {
protected:
    Listener& listener(Node& parent, std::string_view name, Listening listening = {}, bool claims = false) {
        return parent.add<Listener>(heard, name, listening, claims);
    }
    void tap() {
        input.touchDown({});
        input.touchUp({});
        steps(1);
    }

    Input& input = stage().input();
    std::vector<std::string> heard;
};

TEST_F(InputTest, AsksFixedPrioritiesThenTheTopNodeUntilOneSwallows) {
    listener(scene(), "hidden from it");
    Node& floor = listener(scene(), "floor", {}, true);
    Node& panel = listener(scene(), "panel", {.swallows = false}, true);
    // A z of -1 puts this child behind its own parent, so it is asked after the panel.
    listener(panel, "behind").setZ(-1);
    listener(panel, "front");
    listener(floor, "older", {-2});
    listener(scene(), "newer", {-2});
    listener(scene(), "first", {-9});

    tap();
    // Lower numbers come first, and equal ones in the order of adding. The touch then goes from
    // the top node down: the panel claims it without swallowing, the floor claims and swallows it,
    // and the node below hears nothing. The two that claimed are told of the end.
    EXPECT_THAT(heard, ElementsAre("first", "older", "newer", "front", "panel", "behind", "floor",
                                   "end panel", "end floor"));
}

TEST_F(InputTest, NodesRemovedInAHandlerHearNothingMore) {
    listener(scene(), "below");
    listener(scene(), "top", {.swallows = false}, true).onBegan = [] { scene().removeAllChildren(); };
    tap();
    EXPECT_THAT(heard, ElementsAre("top"));
}

TEST_F(InputTest, ManyMovesInAStepArriveAsOneAndOtherFingersNotAtAll) {
    listener(scene(), "a", {}, true);
    input.touchDown({0, 0});
    input.touchDown({500, 0}, 2);
    for (int x = 1; x <= 16; ++x) {
        input.touchMove({static_cast<float>(x), 0});
    }
    input.touchMove({600, 0}, 2);
    input.touchUp({600, 0}, 2);
    steps(1);
    // The finger is already at 16, so this move has no distance and is not passed on.
    input.touchMove({16, 0});
    steps(1);
    EXPECT_THAT(heard, ElementsAre("a", "move 16"));
}

TEST_F(InputTest, AClaimedTouchEndsEvenAfterTheListenerWasDisabled) {
    Node& node = listener(scene(), "a", {}, true);
    input.touchDown({});
    steps(1);
    node.setTouchEnabled(false);
    // A cancelled touch arrives as onTouchEnded() too. The tap after it goes unheard because the
    // node is disabled.
    input.touchCancel();
    tap();
    EXPECT_THAT(heard, ElementsAre("a", "end a"));
}

} // namespace
} // namespace veltrow
