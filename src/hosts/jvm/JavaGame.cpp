#include "hosts/jvm/JavaGame.h"

#include "app/GameMain.h"
#include "bridge/HostCallbacks.h"

#include <algorithm>

namespace veltrow {

JavaGame& JavaGame::getInstance() {
    // Never destroyed: a JVM exits on a thread of its own, perhaps while the game's is inside a frame.
    static JavaGame& instance = *std::make_unique<JavaGame>().release();
    return instance;
}

bool JavaGame::start(JNIEnv& env, const EngineSettings& settings) {
    const auto [shorter, longer] = std::minmax(settings.size.width, settings.size.height);
    if (state_ != State::Unstarted || shorter < 1 || longer > Image::kLargestSide) {
        return false;
    }
    engine_ = std::make_unique<Engine>(settings);
    host_ = std::make_unique<JavaHost>(env);
    state_ = State::Alive;
    whileAlive([this] {
        GameMain::start();
        for (const auto& [callback, text] : earlyCallbacks_) {
            deliverHostCallback(callback, text);
        }
    });
    return true;
}

void JavaGame::frame(double seconds) {
    if (depth_ == 0 && seconds >= 0) {
        for (int steps = clock_.advance(seconds); steps > 0; --steps) {
            whileAlive([this] { engine_->step(); });
        }
    }
}

void JavaGame::stop() {
    state_ = State::Stopped;
    releaseIfStopped();
}

void JavaGame::tell(std::string_view callback, const std::string& text) {
    if (state_ == State::Unstarted) {
        earlyCallbacks_.emplace_back(callback, text);
    }
    whileAlive([&] { deliverHostCallback(callback, text); });
}

void JavaGame::whileAlive(const std::function<void()>& work) {
    if (state_ == State::Alive) {
        ++depth_;
        work();
        --depth_;
        releaseIfStopped();
    }
}

void JavaGame::releaseIfStopped() {
    if (state_ == State::Stopped && depth_ == 0 && engine_) {
        store().commit();
        engine_.reset();
        host_.reset();
    }
}

} // namespace veltrow
