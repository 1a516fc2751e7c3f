#pragma once

#include "harness/HeadlessGame.h"
#include "support/StrictTest.h"

namespace veltrow {

/// The fixture for playing the game: set `options`, then use `game()` and `finger()`.
class GameTest : public StrictTest {
protected:
    GameTest() { options.save = folder.file("save.db"); }

    /// Starts the game at the first call.
    HeadlessGame& game();
    Finger& finger() { return game().finger(); }

    /// Plays a whole earlier run of the game on the same save, in a child process, so that what follows is a
    /// true restart. Call it before `game()`. Failures in `play` fail the test; its other effects on memory,
    /// `options` included, stay in the child.
    void inEarlierRun(const std::function<void()>& play);

    HeadlessOptions options;

private:
    [[noreturn]] void playAndExit(const std::function<void()>& play);

    Owned<HeadlessGame> game_;
};

} // namespace veltrow
