/*
 * Turns finger gestures into touch input, remembering the last position so that a slide or release
 * can start from it.
 */
#include "harness/Finger.h"

#include "harness/HeadlessGame.h"

namespace veltrow {

void Finger::down(Spot spot) {
    position_ = spot.point;
    stage().input().touchDown(position_);
    game_.step();
}

void Finger::move(Spot spot) {
    position_ = spot.point;
    stage().input().touchMove(position_);
    game_.step();
}

void Finger::up(Spot spot) {
    position_ = spot.point;
    stage().input().touchUp(position_);
    game_.step();
}

void Finger::cancel() {
    stage().input().touchCancel();
    game_.step();
}

void Finger::tap(Spot spot) {
    down(spot);
    up();
}

void Finger::slide(Spot to, int moves) {
    // Kept apart because move() changes position_. From 0 to 100 in ten moves gives 10, 20 and so
    // on, with the last exactly on the target.
    const Vec2 from = position_;
    for (int done = 1; done <= moves; ++done) {
        move(mix(from, to.point, static_cast<float>(done) / static_cast<float>(moves)));
    }
}

void Finger::drag(Spot from, Spot to, int moves) {
    down(from);
    slide(to, moves);
    up();
}

} // namespace veltrow
