#pragma once

#include "engine/render/SurfaceFormat.h"

namespace veltrow {

/// Starts the game on the running engine.
class GameMain {
public:
    /// What a host asks of the drawing surface before it makes it: full colour with alpha, and the depth
    /// and stencil buffers that clipping and effects may draw into.
    static constexpr SurfaceFormat surfaceFormat() {
        return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
    }

    /// What a host calls, once: builds the scene, shows the logo or the consent screen, and reports the
    /// start.
    static void start();

    /// Loads the saved progress and stacks the layers of the one scene.
    void onRun();
};

} // namespace veltrow
