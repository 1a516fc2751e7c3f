#pragma once

#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/files/ParsedFiles.h"
#include "engine/http/Http.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/SurfaceFormat.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/store/Store.h"

namespace veltrow {

class Renderer;

struct EngineSettings {
    /// The size of the scene, fixed for the run.
    Size size{680, 1210};
    std::string resources = Files::besideProgram();
    /// The file of the store. Empty keeps nothing beyond the run.
    std::string save;
    Audio::Output sound = Audio::Output::Silent;
    /// What the offscreen renderer's surface is asked to have.
    SurfaceFormat surface;
};

/// Owns every service of the engine. A host makes one; while it lives, `engine()`, `stage()`, `files()` and
/// the like reach it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the game by 1/60 s and saves what that changed.
    void step();

    /// While it is not running, as in the background, a step only saves. Stopping cancels the touch.
    void setRunning(bool running);
    bool isRunning() const { return running_; }

    /// Gathers the scene's triangles without drawing them.
    const DrawList& buildFrame();
    void drawFrame();

    /// Draws a branch into a picture of that size; `placement` carries its parent's space to the picture.
    std::shared_ptr<Texture> drawToTexture(const Node& branch, Size size, const Affine& placement = {});
    /// The same, as pixels.
    Image capture(const Node& branch, Size size, const Affine& placement = {});
    Image screenshot();

    /// Without one set by the host, an offscreen renderer is made at the first need. Null if that fails.
    Renderer* renderer();
    void setRenderer(Owned<Renderer> renderer);

    /// Drops cached resources that nothing uses any more.
    void purgeCaches();
    /// Decodes the large pictures of hidden nodes too, at a moment when a slow frame goes unseen.
    void prepareLargePictures();

private:
    friend Files& files();
    friend TextureCache& textures();
    friend ParsedFiles& parsedFiles();
    friend SkeletonLibrary& skeletons();
    friend Stage& stage();
    friend Audio& audio();
    friend Store& store();
    friend Http& http();

    Files files_;
    Store store_;
    Audio audio_;
    Http http_;
    bool running_ = true;
    Owned<Renderer> renderer_;
    bool hasTriedRenderer_ = false;
    SurfaceFormat surface_;
    TextureCache textures_;
    ParsedFiles parsedFiles_;
    SkeletonLibrary skeletons_;
    DrawList frame_;
    // Last, so that the nodes go before the services they use.
    Stage stage_;
};

Engine& engine();

} // namespace veltrow
