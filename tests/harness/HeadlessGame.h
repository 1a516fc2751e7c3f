#pragma once

#include "engine/Engine.h"
#include "engine/store/Store.h"
#include "harness/Finger.h"
#include "harness/Recorder.h"
#include "harness/ScriptedHost.h"
#include "harness/Search.h"
#include "harness/TempFolder.h"

namespace veltrow {

struct HeadlessOptions {
    /// Empty for a fresh temporary save.
    std::string save;
    /// Written to the save before the start.
    StoredValues saved;
    unsigned seed = 1;
    Size size = EngineSettings{}.size;
    std::string resources = EngineSettings{}.resources;
    /// The promotion server. Empty for no requests.
    std::string server;
    /// The host answers nothing.
    bool silentHost = false;
    Audio::Output sound = Audio::Output::Silent;
    /// Leaves the game out: an empty scene, for trying nodes on their own.
    bool engineOnly = false;
};

/// The real game on its real resources, without display or sound device, on a clock that moves only when
/// told. The game's singletons last as long as the process, so a process starts the game once.
class HeadlessGame {
public:
    static constexpr double kPatienceSeconds = 30;
    static constexpr int kBannerHeight = 90;

    explicit HeadlessGame(const HeadlessOptions& options = {});
    ~HeadlessGame();

    // Time. While an HTTP request is under way the clock runs no faster than a real one.

    void step();
    /// What a step does. Replace it to draw, time or watch every frame.
    std::function<void()> frame = [] { engine().step(); };
    /// Rounded to whole frames.
    void wait(double seconds);
    /// False if the condition does not come true within the limit.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = kPatienceSeconds);
    /// Seconds since the start.
    double time() const { return static_cast<double>(frames_) * Stage::kStepSeconds; }

    // Input, each followed by one frame.

    Finger& finger() { return finger_; }
    void back();
    void background();
    void foreground();

    // The host.

    ScriptedHost& host() { return host_; }
    /// Delivers the host callback "Class.method", with no frame after it. Throws for an unknown one.
    void tell(std::string_view callback, std::string_view text = {});
    /// Has the host report that a banner of that height is loaded.
    void loadBanner(int height = kBannerHeight);

    // Looking. Paths and the choice among several matches are those of `findAny`.

    Node& scene() const { return stage().scene(); }
    template <class T = Node>
    T* find(std::string_view path = {}) const {
        return findAny<T>(scene(), path);
    }
    /// Throws when there is no such node, which ends the test with its name.
    template <class T = Node>
    T& node(std::string_view path = {}) const {
        if (T* found = find<T>(path)) {
            return *found;
        }
        throwNotFound(path, typeid(T));
    }
    /// Whether such a node exists and it and all its ancestors are visible.
    bool shows(std::string_view path) const;

    Recorder& events() { return events_; }
    /// Writes the frame as a PNG. Throws when it cannot.
    void shot(const std::string& file);

private:
    [[noreturn]] static void throwNotFound(std::string_view path, const std::type_info& type);

    Recorder events_;
    TempFolder folder_;
    Engine engine_;
    ScriptedHost host_;
    Finger finger_{*this};
    long frames_ = 0;
};

} // namespace veltrow
