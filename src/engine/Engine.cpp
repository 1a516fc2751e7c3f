/*
 * Ties the services together: each running step hands out HTTP replies, advances the stage and
 * updates the audio, and saving follows whether running or not. Drawing gathers a node tree into a
 * draw list and gives it to the renderer. The free functions at the end reach the services through
 * a pointer set by the constructor, so an engine must exist before they are called.
 */
#include "engine/Engine.h"

#include "engine/Log.h"
#include "engine/render/Renderer.h"

#include <utility>

namespace veltrow {
namespace {

Engine* runningEngine = nullptr;

} // namespace

Engine::Engine(const EngineSettings& settings)
    : files_(settings.resources), store_(settings.save), audio_(settings.sound), surface_(settings.surface),
      stage_(settings.size) {
    // Set only after the members are built, so their constructors cannot rely on `engine()` or the
    // service functions.
    runningEngine = this;
}

Engine::~Engine() = default;

void Engine::step() {
    if (running_) {
        // Replies come before the stage moves, so the game can act on them within the same step.
        http_.deliver();
        stage_.step();
        audio_.update();
    }
    store_.commit();
}

void Engine::setRunning(bool running) {
    running_ = running;
    if (!running) {
        // Cancelled before the commit, so that whatever the game stores in response is saved as
        // well.
        stage_.input().touchCancel();
        store_.commit();
    }
}

const DrawList& Engine::buildFrame() {
    frame_.reset(stage_.size());
    stage_.scene().render(frame_, {}, 1);
    return frame_;
}

void Engine::drawFrame() {
    if (Renderer* target = renderer()) {
        target->draw(buildFrame());
        target->present();
    }
}

std::shared_ptr<Texture> Engine::drawToTexture(const Node& branch, Size size, const Affine& placement) {
    DrawList list;
    list.reset(size);
    branch.render(list, placement, 1);
    // Without a renderer the caller still gets a texture, made from an empty image, and not null.
    return renderer() ? renderer()->drawToTexture(list) : std::make_shared<Texture>(Image{});
}

Image Engine::capture(const Node& branch, Size size, const Affine& placement) {
    return drawToTexture(branch, size, placement)->image();
}

Image Engine::screenshot() {
    return capture(stage_.scene(), stage_.size());
}

Renderer* Engine::renderer() {
    // The attempt is marked before it is made, so a failure is logged once and not retried on each
    // frame. The host can still set a renderer later.
    if (!renderer_ && !std::exchange(hasTriedRenderer_, true)) {
        std::string error;
        renderer_ = Renderer::offscreen(stage_.size(), surface_, error);
        if (!renderer_) {
            logProblem(error);
        }
    }
    return renderer_.get();
}

void Engine::setRenderer(Owned<Renderer> renderer) {
    renderer_ = std::move(renderer);
}

void Engine::prepareLargePictures() {
    // Tests the member and does not call `renderer()`, which would create an offscreen renderer
    // just for this.
    if (renderer_) {
        for (const Texture* texture : textures_.largeOnes()) {
            renderer_->prepare(*texture);
        }
    }
}

void Engine::purgeCaches() {
    parsedFiles_.purge();
    textures_.purge();
}

Engine& engine() {
    return *runningEngine;
}

Files& files() {
    return engine().files_;
}

TextureCache& textures() {
    return engine().textures_;
}

ParsedFiles& parsedFiles() {
    return engine().parsedFiles_;
}

SkeletonLibrary& skeletons() {
    return engine().skeletons_;
}

Audio& audio() {
    return engine().audio_;
}

Store& store() {
    return engine().store_;
}

Http& http() {
    return engine().http_;
}

Stage& stage() {
    return engine().stage_;
}

} // namespace veltrow
