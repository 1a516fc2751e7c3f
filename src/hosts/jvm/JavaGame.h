#pragma once

#include "engine/Engine.h"
#include "engine/window/StepClock.h"
#include "hosts/jvm/JavaHost.h"

#include <functional>

namespace veltrow {

/// The one game of a Java process, from before its start to after its stop. The host may call in at any of
/// these times, and also from within a method that the game has called.
class JavaGame {
public:
    static JavaGame& getInstance();

    /// False if it was started before, or the size is absurd.
    bool start(JNIEnv& env, const EngineSettings& settings);
    void frame(double seconds);
    /// Saves and lets go of the engine, as soon as the game is not in the middle of something.
    void stop();

    /// A callback that comes before the start is kept until then.
    void tell(std::string_view callback, const std::string& text);
    /// Does nothing unless the game has started and not stopped.
    void whileAlive(const std::function<void()>& work);

private:
    enum class State { Unstarted, Alive, Stopped };

    void releaseIfStopped();

    State state_ = State::Unstarted;
    /// How many calls from the host are under way, one inside the other.
    int depth_ = 0;
    std::vector<std::pair<std::string, std::string>> earlyCallbacks_;
    StepClock clock_;
    Owned<JavaHost> host_;
    Owned<Engine> engine_;
};

} // namespace veltrow
