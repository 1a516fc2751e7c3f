#pragma once

#include "harness/HeadlessGame.h"

#include <random>

namespace veltrow {

/// A toddler with a capricious host: taps, drags, holds, more fingers, cancels, keys and callbacks at random.
class Monkey {
public:
    Monkey(HeadlessGame& game, unsigned seed) : game_(game), random_(seed) {}

    /// Makes at least that many inputs, and leaves the game in the foreground with no finger down.
    void burst(int inputs);
    long inputsSoFar() const { return inputs_; }

    /// From 0 to below `count`.
    int draw(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }

private:
    float drawBetween(float low, float high);
    bool oneIn(int count) { return draw(count) == 0; }

    Vec2 anywhere();
    Vec2 onSomething();
    Vec2 spot();

    void gesture();
    void travel(Vec2 to, int moves);
    void scribble(int moves);
    void letGo();
    /// Now and then, whatever the finger is doing.
    void interrupt();
    void pause(float longestSeconds);

    HeadlessGame& game_;
    std::mt19937 random_;
    long inputs_ = 0;
};

} // namespace veltrow
