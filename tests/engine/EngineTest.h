#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "support/StrictTest.h"

namespace veltrow {

/// The engine with an empty scene and no game. A logged problem that the test does not take fails it.
class EngineTest : public StrictTest {
protected:
    static Node& scene() { return stage().scene(); }
    static void steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine().step();
        }
    }

private:
    Engine engine_{{}};
};

} // namespace veltrow
