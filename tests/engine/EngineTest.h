#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"

#include <gmock/gmock.h>

#include <utility>

namespace veltrow {

/// The engine with an empty scene and no game. A logged problem that the test does not take fails it.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        setLogObserver({.onProblem = [this](std::string_view line) { problems_.emplace_back(line); }});
    }
    ~EngineTest() override {
        EXPECT_THAT(problems_, ::testing::IsEmpty());
        setLogObserver({});
    }

    static Node& scene() { return stage().scene(); }
    static void steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine().step();
        }
    }
    std::vector<std::string> takeProblems() { return std::exchange(problems_, {}); }

private:
    std::vector<std::string> problems_;
    Engine engine_{{}};
};

} // namespace veltrow
