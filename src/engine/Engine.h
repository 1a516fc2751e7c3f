#pragma once

#include "engine/files/Files.h"
#include "engine/files/ParsedFiles.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/SkeletonLibrary.h"

namespace veltrow {

class Renderer;

struct EngineSettings {
    /// The size of the scene, fixed for the run.
    Size size{680, 1210};
    std::string resources = Files::besideProgram();
};

/// Owns every service of the engine. A host makes one; while it lives, `engine()`, `stage()`, `files()` and
/// the like reach it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Advances the game by 1/60 s.
    void step();

    /// Gathers the scene's triangles without drawing them.
    const DrawList& buildFrame();
    void drawFrame();

    /// Draws a branch into a picture of that size; `placement` carries its parent's space to the picture.
    Image capture(const Node& branch, Size size, const Affine& placement = {});
    Image screenshot();

    /// Without one set by the host, an offscreen renderer is made at the first need. Null if that fails.
    Renderer* renderer();
    void setRenderer(Owned<Renderer> renderer);

    /// Drops cached resources that nothing uses any more.
    void purgeCaches();

private:
    friend Files& files();
    friend TextureCache& textures();
    friend ParsedFiles& parsedFiles();
    friend SkeletonLibrary& skeletons();
    friend Stage& stage();

    Files files_;
    Owned<Renderer> renderer_;
    bool hasTriedRenderer_ = false;
    TextureCache textures_;
    ParsedFiles parsedFiles_;
    SkeletonLibrary skeletons_;
    DrawList frame_;
    // Last, so that the nodes go before the services they use.
    Stage stage_;
};

Engine& engine();

} // namespace veltrow
