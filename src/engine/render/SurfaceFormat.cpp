/*
 * Carries a surface format to and from SDL's OpenGL attributes through one table, kAttributes,
 * which pairs an attribute with the field that holds its bits. request and ofCurrentContext both
 * walk it, so a new field needs a row there and no new code.
 */
#include "engine/render/SurfaceFormat.h"

#include <SDL.h>

namespace veltrow {
namespace {

struct Attribute {
    SDL_GLattr name;
    int SurfaceFormat::*bits;
};

constexpr Attribute kAttributes[] = {
    {SDL_GL_RED_SIZE, &SurfaceFormat::red},     {SDL_GL_GREEN_SIZE, &SurfaceFormat::green},
    {SDL_GL_BLUE_SIZE, &SurfaceFormat::blue},   {SDL_GL_ALPHA_SIZE, &SurfaceFormat::alpha},
    {SDL_GL_DEPTH_SIZE, &SurfaceFormat::depth}, {SDL_GL_STENCIL_SIZE, &SurfaceFormat::stencil},
};

} // namespace

void SurfaceFormat::request() const {
    for (const auto& [name, bits] : kAttributes) {
        if (this->*bits > 0) {
            SDL_GL_SetAttribute(name, this->*bits);
        }
    }
}

SurfaceFormat SurfaceFormat::ofCurrentContext() {
    SurfaceFormat format;
    if (!SDL_GL_GetCurrentContext()) {
        return format;
    }
    for (const auto& [name, bits] : kAttributes) {
        int value = 0;
        // An attribute that cannot be read counts as 0.
        format.*bits = SDL_GL_GetAttribute(name, &value) == 0 ? value : 0;
    }
    return format;
}

} // namespace veltrow
