/*
 * Builds an engine and a scripted host around the game and advances them frame by frame. Waiting,
 * key input and changes between background and foreground all go through step(), which calls the
 * replaceable frame hook and counts the frame. The clock is derived from that count.
 */
#include "harness/HeadlessGame.h"

#include "app/GameMain.h"
#include "bridge/HostCallbacks.h"
#include "bridge/ServerAddress.h"
#include "engine/http/Http.h"

#include <cstdlib>
#include <stdexcept>

namespace veltrow {

namespace {

// Whole milliseconds: 60 steps a second would give 16.
constexpr std::chrono::milliseconds kRealFrame{1000 / Stage::kStepsPerSecond};

long framesIn(double seconds) {
    return std::lround(seconds * Stage::kStepsPerSecond);
}

EngineSettings settingsFor(const HeadlessOptions& options, const TempFolder& folder) {
    EngineSettings settings;
    settings.size = options.size;
    settings.resources = options.resources;
    settings.save = options.save.empty() ? folder.file("save.db") : options.save;
    settings.sound = options.sound;
    settings.surface = GameMain::surfaceFormat();
    return settings;
}

} // namespace

// The engine comes first, since the body writes to its store. Saved values and the server address
// must be in place before GameMain::start().
HeadlessGame::HeadlessGame(const HeadlessOptions& options)
    : engine_(settingsFor(options, folder_)), host_(options.silentHost) {
    for (const auto& [key, value] : options.saved) {
        store().set(key, value);
    }
    store().commit();
    serverAddress() = options.server;
    if (!options.engineOnly) {
        GameMain::start();
    }
    // Last, because the game's start-up seeds the generator with the time.
    std::srand(options.seed);
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::step() {
    // In the background there is no wait for a response.
    if (engine_.isRunning()) {
        http().waitForResponse(kRealFrame);
    }
    frame();
    ++frames_;
}

void HeadlessGame::wait(double seconds) {
    for (long left = framesIn(seconds); left > 0; --left) {
        step();
    }
}

bool HeadlessGame::waitUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the limit, so a limit of zero still tests once, and the last
    // frame's result counts too.
    for (long left = framesIn(limit); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void HeadlessGame::back() {
    stage().input().keyReleased(Key::Back);
    step();
}

void HeadlessGame::background() {
    engine_.setRunning(false);
    step();
}

void HeadlessGame::foreground() {
    engine_.setRunning(true);
    step();
}

void HeadlessGame::tell(std::string_view callback, std::string_view text) {
    if (!deliverHostCallback(callback, text)) {
        throw std::invalid_argument("unknown host callback \"" + std::string(callback) + "\"");
    }
}

void HeadlessGame::loadBanner(int height) {
    // Set before the callback, so that the height is there if the game asks for it in response.
    host_.answers["getBannerHeight"] = std::to_string(height);
    tell(HostCallback::kBannerLoaded);
}

bool HeadlessGame::shows(std::string_view path) const {
    const Node* found = find(path);
    return found && found->isShown();
}

void HeadlessGame::shot(const std::string& file) {
    // Without a renderer there is no picture to take, so that throws as well.
    if (!engine_.renderer() || !engine_.screenshot().save(file)) {
        throw std::runtime_error("cannot write the picture " + file);
    }
}

void HeadlessGame::throwNotFound(std::string_view path, const std::type_info& type) {
    throw std::runtime_error("the scene has no node \"" + std::string(path) + "\" of type " + type.name());
}

} // namespace veltrow
