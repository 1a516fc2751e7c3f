// The actions that change one node: each is a duration and a function of the progress.

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <utility>

namespace veltrow {
namespace {

/// Durations are floats, so 0.6 s is a hair more than 36 steps. It still ends on the 36th.
constexpr double kTimeTolerance = 1e-5;
constexpr float kFullTurn = 360;

using Apply = std::function<void(float)>;
/// Reads the node's start values and returns the function that carries the change out.
using Begin = std::function<Apply(Node&)>;

// Calls begin_ at each start to capture the node's values, then feeds the resulting function the
// eased progress. A repeat therefore starts from where the last round left the node.
class Tween final : public Action {
public:
    Tween(float seconds, Ease ease, Begin begin)
        : duration_(seconds), ease_(ease), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        apply_ = begin_(node);
    }

    bool advance(ActionStep& step) override {
        elapsed_ += step.seconds;
        const bool finished = elapsed_ >= duration_ - kTimeTolerance;
        // Time past the end goes back to the step: 0.25 s into a 0.3 s tween, a 0.1 s step leaves
        // 0.05 s. Ending inside the tolerance leaves a tiny negative rest, which the next action
        // in a sequence makes up, so the total length stays true.
        step.seconds = finished ? std::min(step.seconds, elapsed_ - duration_) : 0;
        // A finished tween passes 1 itself, so it lands on its target whatever the rounding, and a
        // duration of zero is never divided by.
        apply_(finished ? 1 : eased(ease_, static_cast<float>(elapsed_ / duration_)));
        return finished;
    }

private:
    double duration_;
    double elapsed_ = 0;
    Ease ease_;
    Begin begin_;
    Apply apply_;
};

// Leaves step.seconds alone, so the next action in a sequence gets all of it.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node&) override {}

    bool advance(ActionStep& step) override {
        effect_(step.node);
        return true;
    }

private:
    std::function<void(Node&)> effect_;
};

Owned<Action> over(float seconds, Ease ease, Begin begin) {
    return std::make_unique<Tween>(seconds, ease, std::move(begin));
}

Owned<Action> atOnce(std::function<void(Node&)> effect) {
    return std::make_unique<Instant>(std::move(effect));
}

int mixLevel(int from, int to, float t) {
    // The cast drops the fraction, so halfway from 0 to 255 is 127. At t = 1 std::lerp returns its
    // end value exactly, so the target is still reached.
    return static_cast<int>(std::lerp(static_cast<float>(from), static_cast<float>(to), t));
}

/// The point at `t` between b and c on the smooth curve through a, b, c and d.
Vec2 curveBetween(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // These are the inner control points of a cubic Bézier curve from b to c. A sixth of c - a
    // gives a velocity of half of c - a at b, the same with which the stretch before arrives, so
    // the stretches join without a kink.
    const Vec2 leaving = b + (c - a) / 6;
    const Vec2 arriving = c - (d - b) / 6;
    const Vec2 middle = mix(leaving, arriving, t);
    // Repeated mixing evaluates the cubic: three mixes, then two, then one.
    return mix(mix(mix(b, leaving, t), middle, t), mix(middle, mix(arriving, c, t), t), t);
}

} // namespace

Owned<Action> moveTo(float seconds, Vec2 position, Ease ease) {
    return over(seconds, ease, [position](Node& node) {
        return
            [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Owned<Action> moveBy(float seconds, Vec2 offset, Ease ease) {
    return over(seconds, ease, [offset](Node& node) {
        // Each step sets start plus offset instead of adding to the current position, so rounding
        // does not pile up, but other changes to the position during the move are overwritten.
        return [&node, from = node.position(), offset](float t) { node.setPosition(from + offset * t); };
    });
}

Owned<Action> scaleTo(float seconds, Vec2 scale, Ease ease) {
    return over(seconds, ease, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) { node.setScale(mix(from, scale, t)); };
    });
}

Owned<Action> scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Owned<Action> rotateTo(float seconds, float degrees, Ease ease) {
    return over(seconds, ease, [degrees](Node& node) {
        // From 350 to 10 degrees the plain difference is -340, which the remainder turns into 20.
        // A difference of exactly 180 either way skips the remainder and keeps its sign.
        float turn = degrees - std::fmod(node.rotation(), kFullTurn);
        if (std::abs(turn) > kFullTurn / 2) {
            turn = std::remainder(turn, kFullTurn);
        }
        // Counting back from the target makes t = 1 give exactly `degrees`. In the example above
        // the node goes from -10, the same angle as 350, up to 10.
        return [&node, degrees, turn](float t) { node.setRotation(degrees - turn * (1 - t)); };
    });
}

Owned<Action> rotateBy(float seconds, float degrees, Ease ease) {
    return over(seconds, ease, [degrees](Node& node) {
        // The turn is not shortened here, so 720 degrees spins the node twice.
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Owned<Action> fadeTo(float seconds, int opacity) {
    return over(seconds, Ease::Linear, [opacity](Node& node) {
        return
            [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixLevel(from, opacity, t)); };
    });
}

Owned<Action> tintTo(float seconds, Color color) {
    return over(seconds, Ease::Linear, [color](Node& node) {
        return [&node, from = node.color(), color](float t) {
            const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(mixLevel(a, b, t)); };
            node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

Owned<Action> jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return over(seconds, Ease::Linear, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            // Each jump runs the phase from 0 to 1, and the parabola peaks at phase 0.5 with
            // exactly `height`. With two jumps, t = 0.25 is the top of the first. At t = 1 the
            // phase is 0, so the node lands on the target.
            const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
            node.setPosition(mix(from, position, t) + Vec2{0, 4 * height * phase * (1 - phase)});
        };
    });
}

Owned<Action> splineThrough(float seconds, std::vector<Vec2> points) {
    // Without points `last` would be -1, and std::clamp needs a lower bound that is not above the
    // upper one.
    if (points.empty()) {
        return delay(seconds);
    }
    return over(seconds, Ease::Linear, [points = std::move(points)](Node& node) {
        // The points are held by reference: they live in the tween's begin_, which outlasts the
        // apply_ that uses them.
        return [&node, &points](float t) {
            const int last = static_cast<int>(points.size()) - 1;
            // Clamping repeats the end points as their own neighbours. With three points, t = 0.75
            // gives 1.5, halfway between the last two; t = 1 gives index 2 and fraction 0, which
            // is the last point itself.
            const auto at = [&](int i) { return points[static_cast<std::size_t>(std::clamp(i, 0, last))]; };
            const float along = t * static_cast<float>(last);
            const int i = static_cast<int>(along);
            node.setPosition(curveBetween(at(i - 1), at(i), at(i + 1), at(i + 2), along - std::floor(along)));
        };
    });
}

Owned<Action> tween(float seconds, std::function<void(float)> apply, Ease ease) {
    return over(seconds, ease, [apply = std::move(apply)](Node&) { return apply; });
}

Owned<Action> delay(float seconds) {
    return tween(seconds, [](float) {});
}

Owned<Action> call(std::function<void()> function) {
    return atOnce([function = std::move(function)](Node&) {
        // Calling an empty std::function would throw.
        if (function) {
            function();
        }
    });
}

Owned<Action> show() {
    return atOnce([](Node& node) { node.setVisible(true); });
}

Owned<Action> hide() {
    return atOnce([](Node& node) { node.setVisible(false); });
}

Owned<Action> placeAt(Vec2 position) {
    return atOnce([position](Node& node) { node.setPosition(position); });
}

Owned<Action> removeSelf() {
    return atOnce([](Node& node) { node.removeFromParent(); });
}

} // namespace veltrow
