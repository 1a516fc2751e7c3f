// The painting tools on a picture as large as the screen, each with the new texture that it makes.

#include "dormant/painting/ColorManager.h"
#include "dormant/painting/DrawManager.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "harness/TempFolder.h"

#include <benchmark/benchmark.h>

namespace veltrow {
namespace {

constexpr Color kColours[] = {{255, 111, 145}, {79, 195, 247}};

/// A plain canvas in the scene, and a brush picture for it.
struct Easel {
    Easel() { sprite.setAnchor({}); }

    std::string picture(const std::string& name, Color colour) const {
        const std::string path = folder.file(name);
        return Image(680, 1210, colour).save(path) ? path : "";
    }

    TempFolder folder;
    Engine engine{{}};
    std::string canvas = picture("canvas.png", kWhite);
    std::string paint = picture("paint.png", kColours[0]);
    Sprite& sprite = stage().scene().add<Sprite>(canvas);
};

void FillWholePicture(benchmark::State& state) {
    Easel easel;
    ColorManager::getInstance().addColorImage(easel.sprite, easel.canvas);
    std::size_t fills = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        ColorManager::getInstance().drawColor({340, 605}, kColours[fills++ % std::size(kColours)]);
    }
}
BENCHMARK(FillWholePicture)->Unit(benchmark::kMillisecond);

/// A finger that scribbles at 30 units a step. `isDrawn` adds the frame, and so the texture's upload.
void BrushStep(benchmark::State& state, DRAWTYPE mode, bool isDrawn = false) {
    constexpr int kRadius = 40;
    Easel easel;
    DrawManager& brush = DrawManager::getInstance();
    auto step = [&, angle = 0.0f]() mutable {
        angle += 0.15f;
        const Vec2 point = Vec2{340, 605} + Vec2{std::cos(angle), std::sin(angle)} * 200;
        brush.drawImage(&easel.sprite, point, easel.canvas, easel.paint, mode, kRadius, true);
        if (isDrawn && easel.engine.renderer()) {
            easel.engine.renderer()->draw(easel.engine.buildFrame());
            easel.engine.renderer()->present();
        }
    };
    // The first step loads the pictures.
    step();
    for ([[maybe_unused]] const auto iteration : state) {
        step();
    }
}
BENCHMARK_CAPTURE(BrushStep, Copy, DRAWTYPE::Copy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, Cover, DRAWTYPE::Cover)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, Clear, DRAWTYPE::Clear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, CoverAndDraw, DRAWTYPE::Cover, true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace veltrow
