#pragma once

#include "harness/Search.h"

namespace veltrow {

class HeadlessGame;

/// The player's finger. Every down, move and up is followed by one frame.
class Finger {
public:
    /// A point of the scene, or the middle of a node at the time of the call.
    struct Spot {
        Spot(Vec2 where) : point(where) {}
        Spot(float x, float y) : point{x, y} {}
        Spot(const Node& node) : point(centreOf(node)) {}
        Vec2 point;
    };

    static constexpr int kDragMoves = 10;

    explicit Finger(HeadlessGame& game) : game_(game) {}

    void down(Spot spot);
    void move(Spot spot);
    void up(Spot spot);
    void up() { up(position_); }
    void cancel();

    void tap(Spot spot);
    /// Moves in a straight line, in even steps, and stays down.
    void slide(Spot to, int moves = kDragMoves);
    /// Down, slide, up.
    void drag(Spot from, Spot to, int moves = kDragMoves);

    Vec2 position() const { return position_; }

private:
    HeadlessGame& game_;
    Vec2 position_;
};

} // namespace veltrow
