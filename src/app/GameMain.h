#pragma once

namespace veltrow {

/// Starts the game on the running engine.
class GameMain {
public:
    /// What a host calls, once: builds the scene, shows the logo or the consent screen, and reports the
    /// start.
    static void start();

    /// Loads the saved progress and stacks the layers of the one scene.
    void onRun();
};

} // namespace veltrow
