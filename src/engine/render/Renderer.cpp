/*
 * Replays a DrawList through an SDL renderer, onto a window or into a texture. draw and
 * drawToTexture clear their target and then call submit, which goes through the batches and gets
 * device textures from upload, made on first use and kept in the Texture itself. Pixels are
 * premultiplied on their way to the device and turned back to straight alpha when read from it;
 * the blend modes count on that.
 */
#include "engine/render/Renderer.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace veltrow {
namespace {

constexpr Color kBars{38, 24, 42};

int whole(float value) {
    return static_cast<int>(std::lround(value));
}

/// Pictures are premultiplied, so that smoothing leaves no dark fringe around their shapes.
SDL_BlendMode blendMode(Blend blend) {
    const SDL_BlendFactor behind =
        blend == Blend::Add ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    // Source colours already carry their alpha, hence the factor ONE. Add keeps the whole
    // background colour, while alpha accumulates the same way in both cases.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

/// Returns whether every pixel is opaque.
bool premultiply(Image& image) {
    bool isOpaque = true;
    for (Color& pixel : image.pixels()) {
        if (pixel.a != kWhite.a) {
            pixel = pixel.a == 0 ? kClear : pixel.premultiplied();
            isOpaque = false;
        }
    }
    return isOpaque;
}

void unpremultiply(Image& image) {
    for (Color& pixel : image.pixels()) {
        if (pixel.a != 0 && pixel.a != kWhite.a) {
            // Colour 64 at alpha 128 becomes 64 * 255 / 128 = 127. Additive blending can leave a
            // colour above its alpha, so the result is capped. Alpha 0 is left out, as it would
            // divide by zero.
            const auto over = [a = pixel.a](int c) { return static_cast<Uint8>(std::min(255, c * 255 / a)); };
            pixel = {over(pixel.r), over(pixel.g), over(pixel.b), pixel.a};
        }
    }
}

} // namespace

Owned<Renderer> Renderer::onWindow(SDL_Window* window, std::string& error) {
    // Hints go first: SDL reads the batching hint when it makes a renderer and the scale quality
    // when it makes a texture.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* native =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!native) {
        error = std::string("no OpenGL renderer: ") + SDL_GetError();
        return nullptr;
    }
    auto renderer = std::make_unique<Renderer>();
    renderer->renderer_.reset(native, &SDL_DestroyRenderer);
    return renderer;
}

Owned<Renderer> Renderer::offscreen(Size size, const SurfaceFormat& surface, std::string& error) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Set before video starts, since that is when the driver is picked; the override priority
    // beats an SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Window* native = nullptr;
    // The OpenGL driver stays loaded for good: unloading it strands memory that a leak check then reports.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0) {
        surface.request();
        native = SDL_CreateWindow("", 0, 0, whole(size.width), whole(size.height), SDL_WINDOW_OPENGL);
    }
    if (!native) {
        error = std::string("no offscreen window: ") + SDL_GetError();
        return nullptr;
    }
    const std::shared_ptr<SDL_Window> window(native, &SDL_DestroyWindow);
    Owned<Renderer> renderer = onWindow(native, error);
    if (renderer) {
        // ownWindow_ is declared ahead of renderer_ and so destroyed after it: the SDL renderer
        // must go before its window.
        renderer->ownWindow_ = window;
    }
    return renderer;
}

void Renderer::draw(const DrawList& list) {
    if (fittedTo_ != list.size()) {
        fittedTo_ = list.size();
        SDL_RenderSetLogicalSize(native(), whole(fittedTo_.width), whole(fittedTo_.height));
    }
    clear(kBars);
    submit(list);
}

void Renderer::present() {
    SDL_RenderPresent(native());
}

std::shared_ptr<Texture> Renderer::drawToTexture(const DrawList& list) {
    const int width = whole(list.size().width);
    const int height = whole(list.size().height);
    const std::shared_ptr<SDL_Texture> target =
        own(SDL_CreateTexture(native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target || SDL_SetRenderTarget(native(), target.get()) != 0) {
        logProblem(std::string("cannot draw into a picture: ") + SDL_GetError());
        return std::make_shared<Texture>(Image(width, height));
    }
    clear(kClear);
    submit(list);
    SDL_SetRenderTarget(native(), nullptr);

    // The pixels stay on the device unless somebody asks for them.
    const auto readBack = [renderer = std::weak_ptr(renderer_), target, width, height] {
        Image image(width, height);
        // The weak reference keeps a texture from prolonging the device's life; once the device is
        // gone, the picture reads as clear.
        if (const auto device = renderer.lock()) {
            // Remembered and put back, because submit can come here through upload while it draws
            // into another texture.
            SDL_Texture* const current = SDL_GetRenderTarget(device.get());
            SDL_SetRenderTarget(device.get(), target.get());
            SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                                 image.bytesPerRow());
            SDL_SetRenderTarget(device.get(), current);
            unpremultiply(image);
        }
        return image;
    };
    auto texture =
        std::make_shared<Texture>(Size{static_cast<float>(width), static_cast<float>(height)}, readBack);
    // Level 0 counts as uploaded already, so drawing at full size needs no read-back; the smaller
    // levels are made through readBack.
    texture->uploads_.front() = {.texture = target, .isTried = true};
    return texture;
}

void Renderer::clear(Color color) {
    SDL_SetRenderDrawColor(native(), color.r, color.g, color.b, color.a);
    SDL_RenderClear(native());
}

void Renderer::submit(const DrawList& list) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && sizeof(Color) == sizeof(SDL_Color));
    const float height = list.size().height;
    for (const DrawList::Batch& batch : list.batches()) {
        const int left = whole(batch.clip.min.x);
        // Clips count y from the bottom, SDL from the top: in a list 100 high, y 10 to 30 becomes
        // top 70 and height 20. Both edges are rounded rather than the size, so clips that share
        // an edge leave no gap.
        const int top = whole(height - batch.clip.max.y);
        const SDL_Rect clip{left, top, whole(batch.clip.max.x) - left,
                            whole(height - batch.clip.min.y) - top};
        const Texture::Upload* picture = batch.texture ? &upload(*batch.texture, batch.level) : nullptr;
        // A texture that could not be made is skipped, since geometry with a null texture would be
        // drawn in plain colour.
        if (SDL_RectEmpty(&clip) || (picture && !picture->texture)) {
            continue;
        }
        SDL_RenderSetClipRect(native(), batch.clip == Rect::of(list.size()) ? nullptr : &clip);
        if (picture) {
            // For an opaque, unfaded picture blending would give the source unchanged, so it is
            // turned off. The mode is set per batch because it stays with the SDL texture, which
            // another batch may draw differently.
            const bool covers = picture->isOpaque && !batch.isFaded && batch.blend == Blend::Normal;
            SDL_SetTextureBlendMode(picture->texture.get(),
                                    covers ? SDL_BLENDMODE_NONE : blendMode(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(native(), blendMode(batch.blend));
        }
        const auto* first = reinterpret_cast<const SDL_Vertex*>(list.vertices().data() + batch.first);
        SDL_RenderGeometry(native(), picture ? picture->texture.get() : nullptr, first, batch.count, nullptr,
                           0);
    }
    SDL_RenderSetClipRect(native(), nullptr);
}

const Texture::Upload& Renderer::upload(const Texture& texture, int level) {
    const Texture::Upload& wanted = texture.uploads_.at(static_cast<std::size_t>(level));
    if (wanted.isTried) {
        return wanted;
    }
    // What is drawn small is usually growing, so one decoding serves the finer levels too.
    Image image = texture.image();
    const bool isOpaque = premultiply(image);
    // If level 2 is wanted first, one decoding yields full, half and quarter size. A level already
    // tried is not uploaded again, but the image is still halved to reach the next. Premultiplying
    // comes before halving, so transparent pixels lend no colour to the mean.
    for (Texture::Upload& each : std::span(texture.uploads_).first(static_cast<std::size_t>(level) + 1)) {
        if (!each.isTried) {
            // Marked as tried even when toDevice returns null, so a failing picture is not decoded
            // again at the next draw.
            each = {toDevice(image), true, isOpaque};
        }
        if (&each != &wanted) {
            image = halved(image);
        }
    }
    return wanted;
}

std::shared_ptr<SDL_Texture> Renderer::toDevice(const Image& image) const {
    // An empty image yields null, as SDL makes no texture without width and height.
    std::shared_ptr<SDL_Texture> made = own(SDL_CreateTexture(
        native(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height()));
    if (made) {
        SDL_UpdateTexture(made.get(), nullptr, image.pixels().data(), image.bytesPerRow());
    }
    return made;
}

std::shared_ptr<SDL_Texture> Renderer::own(SDL_Texture* made) const {
    if (!made) {
        return nullptr;
    }
    // A renderer takes its textures with it when it goes, and a singleton's texture may go later.
    return {made, [owner = std::weak_ptr(renderer_)](SDL_Texture* gone) {
                if (!owner.expired()) {
                    SDL_DestroyTexture(gone);
                }
            }};
}

} // namespace veltrow
