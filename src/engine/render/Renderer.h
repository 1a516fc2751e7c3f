#pragma once

#include "engine/Owned.h"
#include "engine/render/DrawList.h"
#include "engine/render/SurfaceFormat.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Window;

namespace veltrow {

/// Puts draw lists on a window or into an image.
class Renderer {
public:
    /// Draws on a window, which must outlive it. Null on failure, with the reason in `error`.
    static Owned<Renderer> onWindow(SDL_Window* window, std::string& error);
    /// Needs no display.
    static Owned<Renderer> offscreen(Size size, const SurfaceFormat& surface, std::string& error);

    /// Draws the frame as large as fits the window, with bars at the sides.
    void draw(const DrawList& list);
    void present();
    /// The frame as a picture of its own size; transparent where nothing is drawn.
    std::shared_ptr<Texture> drawToTexture(const DrawList& list);

    /// Uploads a picture now, ahead of its first drawing.
    void prepare(const Texture& texture) { upload(texture, 0); }

    SDL_Renderer* native() const { return renderer_.get(); }

private:
    void submit(const DrawList& list);
    void clear(Color color);
    const Texture::Upload& upload(const Texture& texture, int level);
    std::shared_ptr<SDL_Texture> toDevice(const Image& image) const;
    std::shared_ptr<SDL_Texture> own(SDL_Texture* made) const;

    std::shared_ptr<SDL_Window> ownWindow_;
    std::shared_ptr<SDL_Renderer> renderer_;
    Size fittedTo_;
};

} // namespace veltrow
