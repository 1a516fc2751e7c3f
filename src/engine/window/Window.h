#pragma once

#include "engine/Geometry.h"
#include "engine/Owned.h"
#include "engine/render/SurfaceFormat.h"

#include <functional>
#include <string>

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace veltrow {

/// A resizable desktop window and its frame loop. The mouse, or the first finger on a touch screen, is the
/// finger and Escape is the back key. It must outlive the engine.
class Window {
public:
    struct Hooks {
        /// The window was minimised.
        std::function<void()> onBackground;
        /// The window is back.
        std::function<void()> onForeground;
    };

    /// Opens as large as the scene, or as fits the monitor, with a surface of that format. Null on failure,
    /// with the reason in `error`.
    static Owned<Window> open(const std::string& title, Size scene, const SurfaceFormat& surface,
                              std::string& error);

    /// Makes the running engine draw here. False on failure, with the reason in `error`.
    [[nodiscard]] bool attach(std::string& error);

    /// Steps and draws the engine until the window is closed or close() is called.
    void run(const Hooks& hooks);
    void close() { isOpen_ = false; }

    /// The folder for an application's files in the user's home, with a trailing slash; empty if there is
    /// none.
    static std::string userDataFolder(const std::string& application);

private:
    void handle(const SDL_Event& event, const Hooks& hooks);
    void handleWindowEvent(const SDL_WindowEvent& event, const Hooks& hooks);
    void setMinimised(bool minimised, const Hooks& hooks);

    std::shared_ptr<SDL_Window> window_;
    bool isOpen_ = true;
    bool isMinimised_ = false;
};

} // namespace veltrow
