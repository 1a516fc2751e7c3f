/*
 * Plays at random by repeating gestures until enough inputs are counted. A gesture puts the finger
 * on a chosen spot, may travel, scribble or wait, and then lets go. Interruptions can fall between
 * these moves. The choices come from the one seeded generator, so adding, removing or reordering a
 * draw changes what a given seed plays.
 */
#include "harness/play/Monkey.h"

#include "app/ButtonLayer.h"
#include "app/HeadLayer.h"
#include "bridge/HostCallbacks.h"
#include "framework/Design.h"

#include <algorithm>

namespace veltrow {
namespace {

constexpr Input::FingerId kOtherFinger = 7;
constexpr float kPastTheEdge = 150;
constexpr float kScribbleWidth = 25;
/// A bobbing hand floats up to this far above what it points at.
constexpr float kHandLift = 50;
constexpr float kLongHoldSeconds = 9;

} // namespace

float Monkey::drawBetween(float low, float high) {
    constexpr int kGrain = 10000;
    return std::lerp(low, high, static_cast<float>(draw(kGrain)) / kGrain);
}

// One call in ten widens the range by 150 on all sides, so a touch can land outside the window.
Vec2 Monkey::anywhere() {
    const float margin = oneIn(10) ? kPastTheEdge : 0;
    return {drawBetween(-margin, windowSize().width + margin),
            drawBetween(-margin, windowSize().height + margin)};
}

Vec2 Monkey::onSomething() {
    // Following the hints gets the monkey to places that blind luck would not. The button bar is left to
    // luck, or it would end every visit at once.
    const bool followsHints = HeadLayer::getInstance().childCount() > 0 && oneIn(2);
    const Node& root = followsHints ? HeadLayer::getInstance() : game_.scene();
    const std::vector<Node*> barNodes = descendants(ButtonLayer::getInstance());
    const std::vector<Node*> things = descendants(root, [&](const Node& node) {
        return !node.name().empty() && node.isShown() && node.opacity() > 0 &&
               Rect::of(windowSize()).contains(node.worldPosition()) &&
               std::ranges::count(barNodes, &node) == 0;
    });
    // draw takes a remainder by its count, so an empty list must not reach it.
    if (things.empty()) {
        return anywhere();
    }
    const Node& thing = *things[static_cast<std::size_t>(draw(static_cast<int>(things.size())))];
    // The touch goes up to 50 below the hint's position, since a bobbing hand floats above its
    // target.
    return followsHints ? thing.worldPosition() - Vec2{0, drawBetween(0, kHandLift)} : centreOf(thing);
}

// One spot in 60 is in the button bar; of the rest, a quarter are anywhere and three quarters on
// something.
Vec2 Monkey::spot() {
    if (oneIn(60)) {
        const std::vector<Node*> buttons = descendants(ButtonLayer::getInstance());
        return centreOf(*buttons[static_cast<std::size_t>(draw(static_cast<int>(buttons.size())))]);
    }
    return oneIn(4) ? anywhere() : onSomething();
}

void Monkey::burst(int inputs) {
    // A gesture counts at least two inputs, the touch and the release, so the loop ends, though it
    // may overshoot the goal.
    for (const long goal = inputs_ + inputs; inputs_ < goal;) {
        gesture();
        if (!oneIn(3)) {
            pause(oneIn(6) ? 3 : 0.5f);
        }
    }
}

void Monkey::gesture() {
    game_.finger().down(spot());
    ++inputs_;
    interrupt();
    // Draws 4 to 7 fall to the default, so half of the gestures are taps.
    switch (draw(8)) {
    case 0:
        travel(spot(), 1 + draw(8));
        break;
    case 1:
        travel(spot(), 1 + draw(4));
        // One scribble in four may run to 129 moves; the others stop at 19 or fewer.
        scribble(draw(oneIn(4) ? 130 : 20));
        break;
    case 2:
        travel(spot(), 2);
        travel(spot(), 2);
        pause(oneIn(3) ? kLongHoldSeconds : 1);
        break;
    case 3:
        pause(kLongHoldSeconds);
        break;
    default:
        break; // A tap.
    }
    interrupt();
    letGo();
}

void Monkey::travel(Vec2 to, int moves) {
    game_.finger().slide(to, moves);
    inputs_ += moves;
    interrupt();
}

void Monkey::scribble(int moves) {
    const Vec2 centre = game_.finger().position();
    for (int i = 0; i < moves; ++i, ++inputs_) {
        game_.finger().move(centre + Vec2{drawBetween(-1, 1), drawBetween(-1, 1)} * kScribbleWidth);
    }
}

void Monkey::letGo() {
    ++inputs_;
    if (oneIn(12)) {
        game_.finger().cancel();
    } else if (oneIn(12)) {
        // Up, down and up again within one frame.
        const Vec2 next = spot();
        stage().input().touchUp(game_.finger().position());
        stage().input().touchDown(next);
        game_.finger().up(next);
        // With the one counted at the top, this makes three: up, down and up.
        inputs_ += 2;
    } else {
        game_.finger().up();
    }
}

// Acts on one call in eight. Of ten kinds, one is the back key, one a trip to the background,
// three a second finger and five a host callback.
void Monkey::interrupt() {
    if (!oneIn(8)) {
        return;
    }
    ++inputs_;
    const int kind = draw(10);
    if (kind == 0) {
        game_.back();
    } else if (kind == 1) {
        game_.background();
        pause(1);
        // The return to the foreground belongs to the same branch, so burst cannot end in the
        // background.
        game_.foreground();
    } else if (kind < 5) {
        stage().input().touchDown(spot(), kOtherFinger);
        stage().input().touchMove(spot(), kOtherFinger);
        stage().input().touchUp(spot(), kOtherFinger);
        game_.step();
    } else {
        const auto callbacks = hostCallbacks();
        game_.tell(callbacks[static_cast<std::size_t>(draw(static_cast<int>(callbacks.size())))].name,
                   "a,,b");
    }
}

void Monkey::pause(float longestSeconds) {
    game_.wait(drawBetween(0, longestSeconds));
}

} // namespace veltrow
