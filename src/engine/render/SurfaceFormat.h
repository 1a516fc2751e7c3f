#pragma once

namespace veltrow {

/// The bits of colour, depth and stencil that a drawing surface is asked to have. A size of 0 asks for
/// nothing and leaves the driver's default.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;

    /// Asks for this format for the next window that is made; a window made earlier keeps its own.
    void request() const;
    /// What the current OpenGL context has, or all 0 without one.
    static SurfaceFormat ofCurrentContext();

    bool operator==(const SurfaceFormat&) const = default;
};

} // namespace veltrow
