/*
 * Opens an SDL window, feeds its events to the stage as touches and keys, and drives the engine at
 * a fixed step. The order is `open`, then `attach` to give the engine a renderer, then `run`,
 * which returns once `isOpen_` is false. Each pass of the loop empties the event queue first, then
 * steps and draws, or sleeps if no step is due. `isMinimised_` suspends the stepping and decides
 * when the hooks are called.
 */
#include "engine/window/Window.h"

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/window/StepClock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace veltrow {

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// Leaves room for the title bar.
constexpr float kShareOfMonitor = 0.92f;
constexpr int kSmallestSide = 160;
constexpr int kMinimisedNapMs = 250;

Size fitToMonitor(Size scene) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) {
        return scene;
    }
    // One factor for both sides keeps the proportions, and the 1 keeps the window from growing
    // past the scene. A scene of 680 by 1210 in a room of 1920 by 1040 is scaled by 0.79, to about
    // 538 by 957.
    return scene * std::min({1.0f, kShareOfMonitor * static_cast<float>(room.w) / scene.width,
                             kShareOfMonitor * static_cast<float>(room.h) / scene.height});
}

/// SDL has already undone the letterbox; what is left is that its y points down.
Vec2 scenePoint(int x, int y) {
    return {static_cast<float>(x), stage().size().height - static_cast<float>(y)};
}

/// A tool dragged past the edge stays in sight.
Vec2 keptInScene(Vec2 point) {
    const Size scene = stage().size();
    return {std::clamp(point.x, 0.0f, scene.width), std::clamp(point.y, 0.0f, scene.height)};
}

void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 point = scenePoint(event.x, event.y);
    // A release counts wherever it happens, or a drag that ends outside the scene would never
    // finish. A press outside is ignored.
    if (event.state == SDL_RELEASED) {
        stage().input().touchUp(keptInScene(point));
    } else if (Rect::of(stage().size()).contains(point)) {
        stage().input().touchDown(point);
    }
}

} // namespace

Owned<Window> Window::open(const std::string& title, Size scene, const SurfaceFormat& surface,
                           std::string& error) {
    // Left to itself SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL takes the surface's attributes into account when it creates the window, so they have to
    // be requested before.
    surface.request();
    const Size size = fitToMonitor(scene);
    SDL_Window* native = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!native) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(native, kSmallestSide, kSmallestSide);
    auto window = std::make_unique<Window>();
    // The shared pointer carries its deleter with it, so the header can do with a forward
    // declaration of SDL_Window.
    window->window_.reset(native, &SDL_DestroyWindow);
    return window;
}

bool Window::attach(std::string& error) {
    // SDL reads this hint when a renderer is created, so it is set first.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    Owned<Renderer> renderer = Renderer::onWindow(window_.get(), error);
    if (!renderer) {
        return false;
    }
    engine().setRenderer(std::move(renderer));
    return true;
}

void Window::run(const Hooks& hooks) {
    StepClock clock;
    Clock::time_point last = Clock::now();
    while (isOpen_) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            handle(event, hooks);
        }
        if (isMinimised_) {
            // With a null event SDL leaves what arrives in the queue, and the poll above picks it
            // up. The wait ends early for an event, so restoring the window does not have to sit
            // out the nap.
            SDL_WaitEventTimeout(nullptr, kMinimisedNapMs);
            continue;
        }
        const Clock::time_point now = Clock::now();
        // `last` stands still while the window is minimised. The first gap afterwards thus covers
        // the whole pause, and the clock treats a long one as a stall instead of replaying it.
        const int steps = clock.advance(Seconds(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps; ++step) {
            engine().step();
        }
        if (steps > 0) {
            engine().drawFrame();
        } else {
            // Nothing has moved, so nothing is drawn. The sleep keeps the loop from spinning where
            // vsync does not hold it back.
            std::this_thread::sleep_for(Seconds(clock.secondsToNextStep()));
        }
    }
}

void Window::handle(const SDL_Event& event, const Hooks& hooks) {
    switch (event.type) {
    case SDL_QUIT:
        close();
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        stage().input().touchMove(keptInScene(scenePoint(event.motion.x, event.motion.y)));
        break;
    case SDL_KEYUP:
        // Acts on the release because a held key repeats its key-down event, which would go back
        // several times.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
            stage().input().keyReleased(Key::Back);
        }
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window, hooks);
        break;
    default:
        break;
    }
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, const Hooks& hooks) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Another window may get the release, so the touch is ended here.
        stage().input().touchCancel();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        setMinimised(true, hooks);
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        setMinimised(false, hooks);
        break;
    default:
        break;
    }
}

void Window::setMinimised(bool minimised, const Hooks& hooks) {
    // Several events can report one restore, and a window can be shown without having been
    // minimised. Comparing with the old state calls a hook just on a real change. Both hooks are
    // called unchecked, so both must be set.
    if (std::exchange(isMinimised_, minimised) != minimised) {
        (minimised ? hooks.onBackground : hooks.onForeground)();
    }
}

std::string Window::userDataFolder(const std::string& application) {
    // SDL allocates the path and the caller has to free it. The text is copied into the returned
    // string before the pointer lets go.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", application.c_str()),
                                                            &SDL_free);
    return folder ? folder.get() : "";
}

} // namespace veltrow
