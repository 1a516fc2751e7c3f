#pragma once

#include "engine/Geometry.h"
#include "engine/Owned.h"
#include "engine/action/Action.h"
#include "engine/action/Ease.h"

#include <functional>
#include <vector>

// The words that animations are written in:
//
//     node.run(sequence(moveTo(0.3f, home, Ease::BackOut), delay(1), fadeTo(0.5f, 0), removeSelf()));
//
// A "to" action reads its start when it begins and ends exactly on its target.

namespace veltrow {

using ActionList = std::vector<Owned<Action>>;

Owned<Action> moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Owned<Action> moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Owned<Action> scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Owned<Action> scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
/// Goes the short way; a half turn goes the way its target points.
Owned<Action> rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Owned<Action> rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Owned<Action> fadeTo(float seconds, int opacity);
Owned<Action> tintTo(float seconds, Color color);
Owned<Action> jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
/// A smooth curve through the points, with the same time for each stretch.
Owned<Action> splineThrough(float seconds, std::vector<Vec2> points);
/// Calls `apply` every step with the progress, which ends at exactly 1.
Owned<Action> tween(float seconds, std::function<void(float)> apply, Ease ease = Ease::Linear);
Owned<Action> delay(float seconds);

// These take no time.
Owned<Action> call(std::function<void()> function);
Owned<Action> show();
Owned<Action> hide();
Owned<Action> placeAt(Vec2 position);
Owned<Action> removeSelf();

Owned<Action> sequence(ActionList actions);
/// All at once; lasts as long as the longest.
Owned<Action> together(ActionList actions);
Owned<Action> repeat(int times, Owned<Action> action);
Owned<Action> forever(Owned<Action> action);

template <class... Actions>
ActionList actionList(Actions... actions) {
    ActionList list;
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... Rest>
Owned<Action> sequence(Owned<Action> first, Rest... rest) {
    return sequence(actionList(std::move(first), std::move(rest)...));
}

template <class... Rest>
Owned<Action> together(Owned<Action> first, Rest... rest) {
    return together(actionList(std::move(first), std::move(rest)...));
}

/// Repeats the sequence of its arguments.
template <class... Rest>
Owned<Action> forever(Owned<Action> first, Owned<Action> second, Rest... rest) {
    return forever(sequence(std::move(first), std::move(second), std::move(rest)...));
}

} // namespace veltrow
