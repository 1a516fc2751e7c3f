/*
 * Reads the command line, then builds the parts of the desktop player in the order in which they
 * depend on each other: window, server, engine, host, game. play() then stays in the window's loop
 * until it ends, and the parts are destroyed in reverse order. A failure before the game starts is
 * logged as one line and ends the program with a failure status.
 */
#include "app/GameMain.h"
#include "bridge/ServerAddress.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/window/Window.h"
#include "hosts/desktop/CommandLine.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/StandInServer.h"

#include <cstdlib>
#include <filesystem>

namespace veltrow {
namespace {

int fail(const std::string& reason) {
    logProblem(reason);
    return EXIT_FAILURE;
}

bool hasResources(const std::string& folder) {
    // The overloads that take an error code report a missing folder without throwing. An empty
    // folder counts as missing too.
    std::error_code error;
    return std::filesystem::is_directory(folder, error) && !std::filesystem::is_empty(folder, error);
}

std::string defaultSave() {
    const std::string folder = Window::userDataFolder("veltrow");
    if (folder.empty()) {
        logProblem("there is no folder for the save, so progress will not be kept; try --save FILE");
        // An empty path does not stop the game; it only goes without a save.
        return {};
    }
    return folder + "save.db";
}

int play(EngineSettings settings, bool hasBanner) {
    if (!hasResources(settings.resources)) {
        return fail("the resources are missing from " + settings.resources + "; ./play builds them");
    }
    std::string error;
    // Set before the window opens, because the window and the engine must be given the same
    // format.
    settings.surface = GameMain::surfaceFormat();
    const Owned<Window> window = Window::open("Veltrow", settings.size, settings.surface, error);
    if (!window) {
        return fail(error);
    }
    if (settings.save.empty()) {
        settings.save = defaultSave();
    }
    settings.sound = Audio::Output::Device;
    // Declared before the engine, so that it stops after the last request is dropped.
    std::optional<StandInServer> server;
    if (serverAddress().empty()) {
        serverAddress() = server.emplace(settings.resources).address();
    }
    Engine engine(settings);
    if (!window->attach(error)) {
        return fail(error);
    }
    // Registered before the game starts, so that its first calls find a host. The quit function
    // refers to the window, which outlives the host.
    DesktopHost host({.hasBanner = hasBanner, .quit = [&] { window->close(); }});
    GameMain::start();
    window->run({.onBackground = [&] { engine.setRunning(false); },
                 .onForeground = [&] { engine.setRunning(true); }});
    return EXIT_SUCCESS;
}

} // namespace
} // namespace veltrow

int main(int argc, char** argv) {
    using namespace veltrow;
    EngineSettings settings;
    CLI::App app("Veltrow, a dentist's clinic for children. The mouse is the finger, Escape the back key.",
                 "veltrow");
    app.set_version_flag("--version", "Veltrow " VELTROW_VERSION);
    addSizeOption(app, settings.size);
    app.add_option("--save", settings.save, "The save (default: in your data folder)")->type_name("FILE");
    bool hasBanner = false;
    app.add_flag("--banner", hasBanner, "Show a stand-in for the banner advertisement");
    // The test asks whether there is a status, not whether it is nonzero: --help gives 0 and still
    // ends here, a bad option gives 2.
    if (const auto status = parseCommandLine(app, argc, argv)) {
        return *status;
    }
    return play(settings, hasBanner);
}
