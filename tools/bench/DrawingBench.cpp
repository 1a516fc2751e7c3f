// What the engine adds to the cost of drawing: one busy frame through the scene tree, and the same frame by
// bare SDL calls. The two take turns, so that both meet the same load on the machine.

#include "engine/Engine.h"
#include "engine/action/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace veltrow {
namespace {

// The size of the engine's scene and of the full-screen pictures, and the height from which
// BareGroup turns the y axis over.
constexpr Size kScene{680, 1210};
constexpr Color kTranslucent{240, 120, 90, 160};
constexpr float kDegreesPerSecond = 90;

/// Sprites that share one picture.
struct Group {
    Image picture;
    std::vector<Vec2> places;
    bool turns = false;
};

// Builds 483 sprites in five groups: three full-screen layers that stand still, then 80 and 400
// small ones that turn. The random numbers start from the default seed, so every run gets the same
// places.
std::vector<Group> busyFrame() {
    std::minstd_rand random;
    const auto scattered = [&random](int count, int side) {
        std::uniform_real_distribution<float> share;
        Group group{Image(side, side, kTranslucent), {}, true};
        for (int i = 0; i < count; ++i) {
            group.places.push_back(kScene.at({share(random), share(random)}));
        }
        return group;
    };
    const Group layer{Image(static_cast<int>(kScene.width), static_cast<int>(kScene.height), kTranslucent),
                      {kScene.centre()}};
    return {layer, layer, layer, scattered(80, 96), scattered(400, 24)};
}

void addToScene(const Group& group) {
    // All sprites of a group share this one texture, as BareGroup uses one texture for its single
    // call.
    const auto texture = std::make_shared<Texture>(group.picture);
    for (const Vec2 place : group.places) {
        Sprite& sprite = stage().scene().add<Sprite>(texture);
        sprite.setPosition(place);
        if (group.turns) {
            // A turn of 90 degrees that lasts one second, repeated without end; the bare frame
            // advances its angle at the same rate.
            sprite.run(forever(rotateBy(1, kDegreesPerSecond)));
        }
    }
}

/// A group drawn with one call and no engine.
class BareGroup {
public:
    // Keeps a reference to the group, so the group must outlive this object and must not move in
    // memory.
    BareGroup(SDL_Renderer* renderer, const Group& group)
        : renderer_(renderer), group_(group),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     group.picture.width(), group.picture.height()),
                   &SDL_DestroyTexture) {
        SDL_UpdateTexture(texture_.get(), nullptr, group.picture.pixels().data(),
                          group.picture.bytesPerRow());
        // The pictures have an alpha of 160, so each layer has to be mixed with what lies below
        // it.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_BLEND);
    }

    void draw(float degrees) {
        // Two triangles that make up one square, as shares of the picture's size.
        static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
        const Size size = group_.picture.size();
        // Clearing keeps the memory, so later frames with the same number of places do not
        // allocate.
        vertices_.clear();
        for (const Vec2 place : group_.places) {
            const Affine transform = Affine::placed(place, group_.turns ? degrees : 0, {1, 1});
            for (const Vec2 corner : kCorners) {
                // The corner is taken relative to the picture's centre, so that the sprite turns
                // about its own middle.
                const Vec2 at = transform.apply(size.at(corner) - size.centre());
                vertices_.push_back(
                    {{at.x, kScene.height - at.y}, {255, 255, 255, 255}, {corner.x, 1 - corner.y}});
            }
        }
        SDL_RenderGeometry(renderer_, texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    }

private:
    SDL_Renderer* renderer_;
    const Group& group_;
    std::shared_ptr<SDL_Texture> texture_;
    std::vector<SDL_Vertex> vertices_;
};

/// Reading a pixel back makes the driver finish the frame before the clock stops.
template <class Draw>
double millisecondsFor(SDL_Renderer* renderer, Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BusyFrame(benchmark::State& state) {
    Engine engine({.size = kScene});
    if (!engine.renderer()) {
        state.SkipWithError("no renderer");
        return;
    }
    SDL_Renderer* native = engine.renderer()->native();
    const std::vector<Group> groups = busyFrame();
    // Declared after the engine and the groups, so it is destroyed first: its textures go before
    // the engine, and its references to the groups stay valid. The groups are all built before the
    // first reference is taken.
    std::vector<BareGroup> bareGroups;
    for (const Group& group : groups) {
        addToScene(group);
        bareGroups.emplace_back(native, group);
    }

    const auto throughEngine = [&] {
        engine.step();
        engine.renderer()->draw(engine.buildFrame());
    };
    // Carries its angle from call to call, so it is passed with std::ref. millisecondsFor() takes
    // its argument by value, and a copy would start from the same angle each time. One call adds
    // 90 / kStepsPerSecond degrees, the turn of one engine step.
    auto bare = [&, degrees = 0.0f]() mutable {
        degrees += kDegreesPerSecond / Stage::kStepsPerSecond;
        SDL_RenderClear(native);
        for (BareGroup& group : bareGroups) {
            group.draw(degrees);
        }
    };
    // The first frames upload the pictures and compile the shaders.
    millisecondsFor(native, throughEngine);
    millisecondsFor(native, std::ref(bare));

    double engineTime = 0;
    double bareTime = 0;
    // Both frames run in each iteration, so the benchmark's own time is their sum; the counters
    // tell them apart.
    for ([[maybe_unused]] const auto iteration : state) {
        engineTime += millisecondsFor(native, throughEngine);
        bareTime += millisecondsFor(native, std::ref(bare));
    }
    // kAvgIterations divides the sum by the number of iterations. The ratio below is one sum over
    // another and needs no dividing.
    state.counters["engine_ms"] = {engineTime, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareTime, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineTime / bareTime;
}
BENCHMARK(BusyFrame)->Iterations(600)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace veltrow
